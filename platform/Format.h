#pragma once
// Numbers laid out by a format pattern ("000", "0.0", "#0.00", "##.0", ...):
//   "0"  a digit that is always shown (leading or trailing zeros),
//   "#"  a digit shown only when it is significant,
//   "."  the decimal point; it is always "." in this program, whatever the user's number format.
// The value is rounded to the decimals the pattern shows, halves away from zero, and every digit
// left of the point is shown (1234 with "000" gives "1234"). A negative value gets a leading "-"
// unless it rounds to zero. A Single is taken as its 7-digit decimal, a Double as its 15-digit
// decimal before rounding, so the rounding works on the number the user sees.
// NaN and infinities give "NaN", "Inf" and "-Inf".
// A pattern of any other form is error 5 (Invalid procedure call or argument).

#include <QString>
#include <concepts>

namespace platform {

QString formatNumber(float value, const QString &pattern);
QString formatNumber(double value, const QString &pattern);
QString formatWholeNumber(long long value, const QString &pattern);

template <std::integral T>
requires(!std::same_as<T, bool>) QString formatNumber(T value, const QString &pattern)
{
    return formatWholeNumber(static_cast<long long>(value), pattern);
}

}   // namespace platform
