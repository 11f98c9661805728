#pragma once
// Plane geometry shared by both simulators, and the program folder. The window helpers of the
// group are in common/widgets/modShoalmarkCommonWindows.h, the CPA data windows' readout in
// common/CPAReadout.h.
// Positions are nautical miles on a flat plane; bearings and courses degrees true, clockwise
// from north.

#include "common/VesselRecords.h"

#include <QString>
#include <cstdint>

namespace modShoalmarkCommon {

// "COURSE": SolveRelativeMotion gives the direction of relative motion true; anything else
// makes it relative to the own course. Empty at start.
extern QString BearingMode;

// Puts every global of the group back to its start value.
void resetGlobals();

// Degrees to radians, as the programs convert courses and bearings.
constexpr double DegToRad = 0.01745329251994;

// An angle brought into 0..<360 by one correction each way: 360 taken off when it is 360 or
// more, then 360 added when it is negative (so only angles within one turn of the range).
float wrapDegrees(float degrees);
int wrapDegrees(int degrees);

// A course, bearing or other angle as the programs show it, three digits with leading zeros
// ("000"), rounded as that format rounds, 000 to 359: one that rounds to 360 is 000 (and any
// other whole turn is taken off). NaN and infinities show as the format shows them.
QString AngleText(float degrees);
QString AngleText(double degrees);
QString AngleText(int degrees);

// The point reached from start along bearing (degrees) for distance (nm).
void VectorEndPoint(const VesselPosition &start, VesselPosition &end, float bearing, double distance);

// Bearing (0 to <360) and distance from one point to another. Returns 0, or -9 (after the
// message "Radians not set in GetVector") when a coordinate is not a number; the bearing is then
// left as it was.
std::int16_t GetVector(const VesselPosition &from, const VesselPosition &to, float &bearing, double &distance);

// The relative-motion (CPA) solution for one target.
void SolveRelativeMotion(float targetCourse, float targetSpeed, float ownCourse, float ownSpeed, float targetBearing,
                         float targetRange, double timeBase, float &cpa, float &bcpa, float &srm, float &drm,
                         double &timeOfCpa);

// The running program's folder, ending in "/".
QString AppFolder();
// Makes AppFolder answer another folder (tests; empty restores the program's own).
void overrideAppFolder(const QString &folder);

}   // namespace modShoalmarkCommon
