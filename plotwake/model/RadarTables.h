#pragma once
// The plotting simulator's fixed tables: range scales with their ring spacing, time factors and
// plot intervals, the simulation tick's length, and the size classes of the typed-in targets.

#include <array>
#include <cstdint>

namespace modRadar {

// Range scales (nm) and their ring spacing (nm), index 0 to 9; the range menu lists them in
// this order.
inline constexpr std::array<float, 10> RangeTableValues{0.125f, 0.25f, 0.5f,  0.75f, 1.5f,
                                                        3.0f,   6.0f,  12.0f, 24.0f, 36.0f};
inline constexpr std::array<float, 10> RingSpacingTableValues{0.05f, 0.05f, 0.1f, 0.25f, 0.25f,
                                                              0.5f,  1.0f,  2.0f, 4.0f,  6.0f};

// Time factors x1 to x120 at 0 to 6; element 7 is never used.
inline constexpr std::array<std::int16_t, 8> TimeFactorTableValues{1, 2, 5, 10, 30, 60, 120, 0};

// Plot intervals in days: a mark every tick, 3, 6 and 12 minutes. These decimal values are the
// ones the program has always used, a hair off 3/1440, 6/1440 and 12/1440; a plot interval
// compares against sums of tick lengths, so they decide on which tick a mark falls.
inline constexpr std::array<double, 5> PlotIntervalTableValues{0.0, 0.00208333333333, 0.00416666666666,
                                                               0.00833333333334, 0.0};

// The index of x30 in the time-factor table, the factor every exercise starts with.
inline constexpr std::int16_t StartTimeFactorIndex = 4;
// The index of the 12 nm range in the range table, the range every exercise starts with.
inline constexpr std::int16_t StartRangeIndex = 7;

// The simulation timer's interval in milliseconds.
inline constexpr int SimTimerInterval = 3000;

// The simulated length of one tick, in days and in hours, for a timer interval (ms) and a time
// factor.
struct TickLength {
    double days = 0.0;
    double hours = 0.0;
};
TickLength TickLengthOf(int intervalMilliseconds, std::int16_t timeFactor);

// Size factor of a size class as the typed-in targets' size lists number them: 0 small 0.05,
// 1 medium 0.1, 2 large 0.15; any other class 0.
double SizeFactor(std::int16_t sizeClass);

}   // namespace modRadar
