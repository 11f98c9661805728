#pragma once
// The chart's colour legend: the colours the sweep reads out of a chart picture and paints into
// it (0xBBGGRR, red in the low byte). Any other colour of a chart is water.

#include "platform/Colour.h"

namespace modShoalmarkLand::chartlegend {

constexpr platform::ColourValue LowLand = 0xC0E8F0;      // echoes, the beam goes on
constexpr platform::ColourValue HighLand = 0xA8E0F8;     // echoes, nothing behind it is sampled
constexpr platform::ColourValue DryingArea = 0xC0D8D0;   // land only at low tide, never an echo
constexpr platform::ColourValue VesselRed = 0x0000FF;    // a target painted into the chart: echoes
// What the program paints into a chart besides the vessels: no echo.
constexpr platform::ColourValue TrailGrey = 0xC0C0C0;   // where a moving target was erased
constexpr platform::ColourValue ChartBlue = 0xFF0000;   // the own ship's track and symbol
// The water of the charts made here (any colour outside the legend would do).
constexpr platform::ColourValue Water = 0xE8D0A8;

}   // namespace modShoalmarkLand::chartlegend
