#include "platform/DecimalDigits.h"

#include <charconv>
#include <cstdlib>

namespace platform {

namespace {

// Parses the scientific text of to_chars ("-1.234560e+07") into digits and exponent.
DecimalDigits fromScientific(const char *first, const char *last)
{
    DecimalDigits d;
    const char *p = first;
    if (p != last && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    }
    int exponent = 0;
    if (p != last)
        std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, last, exponent);
    d.exponent = exponent;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())   // zero, also negative zero
        d = DecimalDigits{};
    return d;
}

template <typename T>
DecimalDigits scientificDigits(T value, int significant)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    return fromScientific(buffer, result.ptr);
}

}   // namespace

DecimalDigits decimalDigits(float value)
{
    return scientificDigits(value, SingleSignificantDigits);
}

DecimalDigits decimalDigits(double value)
{
    return scientificDigits(value, DoubleSignificantDigits);
}

DecimalDigits decimalDigits(long long value)
{
    DecimalDigits d;
    if (value == 0)
        return d;
    d.negative = value < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    unsigned long long magnitude =
        d.negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.digits.assign(buffer, result.ptr);
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    while (d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

DecimalDigits roundedToDecimals(DecimalDigits number, int decimals)
{
    if (number.isZero())
        return number;
    // Digits kept: those whose place is 10^-decimals or larger.
    const long long kept = static_cast<long long>(number.exponent) + decimals + 1;
    if (kept >= static_cast<long long>(number.digits.size()))
        return number;
    if (kept < 0)
        return DecimalDigits{};
    const bool up = number.digits[static_cast<std::size_t>(kept)] >= '5';
    number.digits.resize(static_cast<std::size_t>(kept));
    if (up) {
        std::size_t i = number.digits.size();
        while (i > 0 && number.digits[i - 1] == '9') {
            number.digits.pop_back();
            --i;
        }
        if (i == 0) {   // all nines (or nothing kept): one unit of the next place up
            number.digits = "1";
            number.exponent = kept == 0 ? -decimals : number.exponent + 1;
        } else {
            ++number.digits[i - 1];
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    if (number.digits.empty())
        return DecimalDigits{};
    return number;
}

}   // namespace platform
