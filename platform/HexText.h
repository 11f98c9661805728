#pragma once
// Whole numbers as hexadecimal text: upper-case digits, no leading zeros, "0" for 0
// (0xC0E8F0 -> "C0E8F0", 255 -> "FF"). Negative values show their two's complement in the
// width of their type: -1 as a 32-bit Long is "FFFFFFFF", as a 16-bit Integer "FFFF".

#include <QString>
#include <cstdint>

namespace platform {

QString hexText(std::int16_t value);
QString hexText(std::int32_t value);
QString hexText(std::uint32_t value);   // colour values and other unsigned 32-bit values

}   // namespace platform
