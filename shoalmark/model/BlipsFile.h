#pragma once
// The echo settings file "blips.txt": three values in list input, read once at start-up.

#include <QString>

#include <cstdint>

namespace modShoalmarkLand {

struct BlipSettings {
    std::int16_t extent = 0;   // echo length across the beam, in steps of 0.002 nm
    std::int16_t width = 0;    // echo drawing width, pixels
    float chartScale = 0;      // vessel circle radius factor on the chart
};

// The ranges the radar can draw with.
constexpr std::int16_t MinBlipExtent = 0, MaxBlipExtent = 100;
constexpr std::int16_t MinBlipWidth = 1, MaxBlipWidth = 10;
constexpr float MaxBlipChartScale = 2;   // and above 0

// The three values of the file at path, separated by commas, blanks or line breaks; anything
// after the third is ignored. The whole numbers are rounded with ties to even. Errors, each
// naming the file: those of opening it (53 File not found, ...), 62 fewer than three values,
// 13 a value that is not a number, 6 a value beyond its type (16 bits, or a Single), 380 a
// value outside the ranges above (named with its line).
BlipSettings ReadBlipsFile(const QString &path);

}   // namespace modShoalmarkLand
