#pragma once
// Whole numbers from Singles and Doubles. Rounding is to the nearest whole number with ties to
// even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2), except where a conversion says floor.
// A result outside the target type, and NaN, is error 6 (Overflow).

#include <cstdint>

namespace platform {

// Nearest whole number, ties to even, kept as a Double (NaN and infinities stay as they are).
double roundHalfEven(double value);

// 16-bit Integer and 32-bit Long: rounded first, so 32767.5 overflows and -32768.5 gives -32768.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

// The largest whole number not above the value, as a 16-bit Integer or a 32-bit Long.
std::int16_t floorToInt16(double value);
std::int32_t floorToInt32(double value);

}   // namespace platform
