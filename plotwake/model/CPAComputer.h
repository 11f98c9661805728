#pragma once
// The CPA computer's arithmetic: from two sightings of one target (true bearing, range, clock
// time) and the own ship's course and speed, the relative motion (DRM, SRM), the closest point
// of approach with its bearing and time, and the target's true course and speed. The window
// (plotwake/frmCPAComputer.h) holds the entries and shows the texts made here.

#include <QString>

#include <array>

namespace modRadar {

// One sighting as its boxes hold it.
struct SightingEntry {
    QString hour;
    QString minute;
    QString second;
    QString bearing;   // degrees true
    QString range;     // nautical miles
};
using SightingEntries = std::array<SightingEntry, 2>;   // 0 first, 1 second

// The clock texts the last check assembled, hours & ":" & minutes & ":" & seconds; elements 0
// and 1 are the two sightings' (the third is not used).
using SightingTimes = std::array<QString, 3>;

// Whether the entries are complete and consistent: both bearings numbers 0 to under 360, both
// ranges above 0 and at most 36 nm, both clock times valid and not 00:00:00, the second later
// than the first. The clock texts are written into times as the check reaches them, each
// before it is tested; a check that stops earlier leaves the older ones there.
bool CheckCPAInputs(const SightingEntries &entries, SightingTimes &times);

// A sighting in numbers: bearing degrees true, range nm, clock time in days.
struct Sighting {
    float bearing = 0.0f;
    float range = 0.0f;
    double time = 0.0;
};

struct CPAResult {
    float DRM = 0.0f;            // direction of relative motion, degrees true
    float SRM = 0.0f;            // speed of relative motion, knots
    float CPA = 0.0f;            // nm
    float BCPA = 0.0f;           // true bearing of the CPA, degrees
    double TCPA = 0.0;           // minutes from the second sighting to the CPA (negative: past)
    double TimeOfCPA = 0.0;      // days; 0 when there is no relative motion
    float TargetCourse = 0.0f;   // degrees true
    float TargetSpeed = 0.0f;    // knots
    float OwnCourse = 0.0f;      // the own course and speed the computation used
    float OwnSpeed = 0.0f;
};

// The solution for two sightings and the own ship's course and speed. A stopped own ship,
// sightings not in time order, or sightings that give no finite answer are run-time errors
// with a text that says why; nothing is divided by zero. Without relative motion the target
// has the own course and speed, its CPA is the present range at the second sighting's bearing,
// and the time of CPA is 0. A target moving at less than a twentieth of a knot counts as
// stopped: its speed is 0 and its course 0.
CPAResult SolveTwoSightings(const Sighting &first, const Sighting &second, float ownCourse, float ownSpeed);

// The same from the boxes as they stand: bearings, ranges and the clock times hours & ":" &
// minutes & ":" & seconds (a time that cannot be read is error 13).
CPAResult ComputeCPA(const SightingEntries &entries, float ownCourse, float ownSpeed);

// The results as the window shows them.
struct CPATexts {
    QString DRM, SRM, CPA, BCPA, TimeOfCPA, TargetCourse, TargetSpeed, OwnCourse, OwnSpeed;
};
CPATexts CPAResultTexts(const CPAResult &result);

// The true bearing of a screen bearing: in a heads-up picture the top of the screen is the own
// heading, so the own course is added; north-up screen bearings are true already.
float TrueBearingOfScreenBearing(float screenBearing, bool northUp, float ownCourse);

}   // namespace modRadar
