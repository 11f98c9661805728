#pragma once
// The scope's rules that need no window: the echo width by range, the range rings, the marks of
// the bearing scale, the bearing figures and the EBL readout in each presentation, where an echo
// lies, the collision burst, and the true view's grid. The drawing that follows them is beside
// this (RadarPicture.h, ScopeGeometry.h, TrueViewPicture.h); the procedure group gives it the
// windows (plotwake/modRadar.h).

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

// The true view's plan in nm: centred on the own ship, at one scale on both axes, the range
// reaching from the centre to the nearer edge (the shorter side is 2 x range, the longer one
// shows more sea). A picture without a size gets the square of 2 x range.
struct PlanFrame {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;   // measured down from the top (the scale's height is -height)
};
PlanFrame TrueViewFrame(const VesselPosition &own, float range, int pixelWidth, int pixelHeight);

// The true view's grid spacing (nm) by its range, and the grid's lines over a plan: lines a
// spacing apart, counted from the corner (east - range, north - range) of the square of the
// range round the plan's centre, over the whole plan; horizontal lines from the bottom edge up
// (a line on the bottom edge included, on the top one not), vertical lines right of the left
// edge and left of the right one. On the square plan: from the bottom edge up, and from one
// spacing right of the left edge.
float TrueViewGridSpacing(float range);
struct GridLines {
    std::vector<double> northings;   // y of each horizontal line
    std::vector<double> eastings;    // x of each vertical line
};
GridLines TrueViewGridLines(const PlanFrame &plan, float range, float spacing);

}   // namespace modRadar
