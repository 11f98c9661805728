#pragma once
// The two ways the programs turn a number into text without a pattern.
//
// Plain form: the shortest decimal text, "0" before the decimal point, no blank in front:
// 0.25 -> "0.25", 24 -> "24", -1.5 -> "-1.5". A Single shows at most 7 significant digits, a
// Double at most 15; values from 10^digits up or below 0.0001 take the exponent form
// ("1.234568E+07", "1E-05"). The decimal point is the user's (the system locale's), as the
// program's texts and boxes show it; callers that write files replace it by ".".
//
// Sign-position form: the same digits with a blank in front of a value that is not negative
// and "-" in front of a negative one, no "0" before the point, always "." as the point:
// 0.25 -> " .25", -0.25 -> "-.25", 12 -> " 12", 0 -> " 0".
//
// NaN and infinities give "NaN", "Inf" and "-Inf" (with the blank in the sign-position form).

#include <QString>
#include <concepts>

namespace platform {

// The decimal point of the user's number format.
QString systemDecimalPoint();

QString plainNumberText(float value, const QString &decimalPoint = systemDecimalPoint());
QString plainNumberText(double value, const QString &decimalPoint = systemDecimalPoint());
QString plainWholeNumberText(long long value);

QString signPositionText(float value);
QString signPositionText(double value);
QString signPositionWholeNumberText(long long value);

template <std::integral T>
requires(!std::same_as<T, bool>) QString plainNumberText(T value)
{
    return plainWholeNumberText(static_cast<long long>(value));
}

template <std::integral T>
requires(!std::same_as<T, bool>) QString signPositionText(T value)
{
    return signPositionWholeNumberText(static_cast<long long>(value));
}

}   // namespace platform
