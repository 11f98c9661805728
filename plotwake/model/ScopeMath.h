#pragma once
// The scope's rules that need no window: the echo width by range, the range rings, the marks of
// the bearing scale, the bearing figures and the EBL readout in each presentation, where an echo
// lies, the collision burst, and the true view's grid. The procedures that draw them are the
// procedure group's (plotwake/modRadar.h).

#include "common/VesselRecords.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace modRadar {

// A target closer than this (nm) has collided with the own ship.
inline constexpr double CollisionDistance = 0.01;

// Line width of the echoes (pixels): 1 beyond 12 nm, 2 beyond 6, 3 beyond 1.5, else 4.
std::int16_t EchoWidthFor(float range);

// Radii of the range rings: the spacing, twice the spacing, ..., summed in single precision,
// while below the range (the ring at the range itself is the scope's rim).
std::vector<float> RingRadii(float range, float spacing);

// The mark of one whole degree (1 to 360) of the bearing scale, as fractions of the radius: a
// tick from `inner` to the rim, or a dot at `inner`. With ticks, every 45th degree reaches in to
// 0.92, every 5th to 0.95 and the others are dots at 0.98; without ticks every degree is a dot.
struct BearingMark {
    bool line = false;
    double inner = 0.98;
};
BearingMark BearingMarkOf(int degree, bool ticks);
// Whether the bearing scale has ticks: always but in a heads-up picture of true bearings.
bool BearingScaleHasTicks(const QString &bearingMode, bool northUp);

// The bearing figures at the top, right, bottom and left of the scope when they follow the own
// course (heads-up with "COURSE": the true bearings; north-up with "RELATIVE": the relative
// bearings of north, east, south and west), from the course rounded to whole degrees. Nothing
// when the figures are the fixed 000, 090, 180, 270 or are left as they are.
std::optional<std::array<int, 4>> FollowingBearingFigures(const QString &bearingMode, bool northUp, float ownCourse);
// Whether the figures are the fixed 000, 090, 180, 270.
bool FixedBearingFigures(const QString &bearingMode, bool northUp);

// The bearing the EBL readout shows for a screen bearing, whole degrees 0 to 359.
int EBLReadoutBearing(float eblBearing, float ownCourse, const QString &bearingMode, bool northUp);

// Where a target's echo lies, from its bearing (degrees true) and distance from the own ship: a
// segment across the line of sight through its place on the screen (turned about the own ship
// in heads-up), half as long as range / 6 times the size factor; nothing when the target is at
// the range or beyond (compared in single precision).
struct EchoPlacement {
    VesselPosition centre;
    VesselPosition end1;
    VesselPosition end2;
};
std::optional<EchoPlacement> PlaceEcho(const VesselPosition &own, const VesselPosition &target, float bearing,
                                       double distance, float ownCourse, bool northUp, float range, double size);

// The collision burst: two zig-zag chains from the own position, eight segments each, scaled
// by the range.
struct Segment {
    VesselPosition from;
    VesselPosition to;
};
std::array<Segment, 16> BurstSegments(const VesselPosition &own, float range);

// The true view's grid spacing (nm) by its range, and the grid's lines over a picture whose
// top-left corner is (left, top), 2 x range wide and high: horizontal lines from the bottom edge
// up (the bottom edge included, the top one not), vertical lines from one spacing right of the
// left edge.
float TrueViewGridSpacing(float range);
struct GridLines {
    std::vector<double> northings;   // y of each horizontal line
    std::vector<double> eastings;    // x of each vertical line
};
GridLines TrueViewGridLines(double left, double top, float range, float spacing);

} // namespace modRadar
