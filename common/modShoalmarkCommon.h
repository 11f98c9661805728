#pragma once
// Plane geometry shared by both simulators, and a few small procedures for their windows.
// Positions are nautical miles on a flat plane; bearings and courses degrees true, clockwise
// from north.

#include "common/VesselRecords.h"

#include <QString>
#include <cstdint>

class QLineEdit;
class QWidget;

namespace modShoalmarkCommon {

// "COURSE": SolveRelativeMotion gives the direction of relative motion true; anything else
// makes it relative to the own course. Empty at start.
extern QString BearingMode;

// Puts every global of the group back to its start value.
void resetGlobals();

// The point reached from start along bearing (degrees) for distance (nm).
void VectorEndPoint(const VesselPosition &start, VesselPosition &end, float bearing, double distance);

// Bearing (0 to <360) and distance from one point to another. Returns 0, or -9 (after the
// message "Radians not set in GetVector") when a coordinate is not a number; the bearing is then
// left as it was.
std::int16_t GetVector(const VesselPosition &from, const VesselPosition &to, float &bearing, double &distance);

// The relative-motion (CPA) solution for one target.
void SolveRelativeMotion(float targetCourse, float targetSpeed, float ownCourse, float ownSpeed,
                         float targetBearing, float targetRange, double timeBase,
                         float &cpa, float &bcpa, float &srm, float &drm, double &timeOfCpa);

// The keystroke filter of numeric text boxes: the key code to let through, or 0 to drop it.
std::int16_t FilterNumericKey(std::int16_t keyAscii, const QLineEdit &box, bool signAllowed, bool pointAllowed);

// The running program's folder, ending in "/".
QString AppFolder();
// Makes AppFolder answer another folder (tests; empty restores the program's own).
void overrideAppFolder(const QString &folder);

// Places a window in the middle of the screen.
void CenterForm(QWidget &window);

} // namespace modShoalmarkCommon
