#pragma once
// The decimal digits of a number as the user sees it: a Single taken to 7 significant digits,
// a Double to 15, a whole number exactly. The number formats round and lay out these digits,
// never the binary value, so 2.675 as a Single rounds to 2.68 and 0.125 as a Double to 0.13.

#include <cstdint>
#include <string>

namespace platform {

constexpr int SingleSignificantDigits = 7;
constexpr int DoubleSignificantDigits = 15;

struct DecimalDigits {
    bool negative = false;   // never set for zero
    std::string digits;      // significant digits, no leading or trailing zeros; empty for zero
    int exponent = 0;        // the first digit stands for digit x 10^exponent

    bool isZero() const { return digits.empty(); }
};

// A finite value's decimal digits; NaN and infinities are for the callers to handle first.
DecimalDigits decimalDigits(float value);
DecimalDigits decimalDigits(double value);
DecimalDigits decimalDigits(long long value);

// Rounds to the given number of decimals (place 10^-decimals), halves away from zero.
DecimalDigits roundedToDecimals(DecimalDigits number, int decimals);

}   // namespace platform
