#pragma once
// The plotting simulator's motion steps that write no readouts: the turn direction, the move
// of a point along a course, one tick's advance of a vessel, the closest approach of two vessels
// during a tick, and the turn of a point about the own ship for the heads-up picture. The steps
// that write the manoeuvre window's readouts (speed and turn) are the procedure group's
// (plotwake/modRadar.h).

#include "common/VesselRecords.h"

#include <cstdint>

namespace modRadar {

// +1 (turn right), -1 (turn left) or 0 (equal) from one whole-degree course to another; a half
// turn goes right when `to` is the larger number.
std::int16_t ShortestTurnDirection(std::int16_t from, std::int16_t to);

// Moves the position in place along a course (degrees, 0 north, 90 east) by a distance (nm).
void MovePoint(VesselPosition &position, float course, double distance);

// Moves one vessel for one tick: its actual speed times the tick's length in hours, along its
// actual course.
void AdvanceVessel(const VesselMotion &motion, VesselPosition &position, double hoursPerTick);

// The closest two vessels came to each other during one tick, nm. Each sails straight from where
// it was at the last tick to where it is now, so the track of the one relative to the other is
// the segment between their two offsets; the answer is its nearest point's distance. A collision
// between two ticks is thus found on the tick after it, however far a tick sails.
double ClosestApproachDuringTick(const VesselPosition &ownBefore, const VesselPosition &ownNow,
                                 const VesselPosition &targetBefore, const VesselPosition &targetNow);

// Turns a point anticlockwise about a centre by an angle in degrees, in place; turning by the own
// ship's course brings its heading to the top of the picture.
void RotateAboutPoint(float angle, VesselPosition &point, const VesselPosition &centre);

}   // namespace modRadar
