#pragma once
// The CPA data of one target against the own ship, as both programs' CPA data windows show them
// (the land simulator's frmCPAInfo, the CPA data panel of frmManeuver in the plotting
// simulator): the courses and speeds used, the relative motion and the closest point of
// approach, and their texts. The labels are written by ShowCPAReadout
// (common/widgets/CPAReadoutLabels.h).
//
//   const CPAReadout r = SolveCPAReadout(ownAt, own, targetAt, target, CPAData::Present);
//   ShowCPAReadout(window, FormatCPAReadout(r, {.Speed = "#0.0", .SRM = "##0.0", .Minutes = "#0.0"}));

#include "common/VesselRecords.h"

#include <QString>

namespace modShoalmarkCommon {

// Present data: the courses and speeds the vessels steer now; final data: the ones they were
// ordered to.
enum class CPAData { Present, Final };

struct CPAReadout {
    float TargetCourse = 0.0f;   // degrees true
    float TargetSpeed = 0.0f;    // knots
    float OwnCourse = 0.0f;
    float OwnSpeed = 0.0f;
    float CPA = 0.0f;            // nm
    float BCPA = 0.0f;           // true bearing of the CPA, degrees
    float SRM = 0.0f;            // knots
    float DRM = 0.0f;            // degrees, true or relative to the own course by BearingMode
    double MinutesToCPA = 0.0;   // negative when the target has passed its CPA
};

// The readout of the target against the own ship: the bearing and range between their
// positions (the range in single precision), then SolveRelativeMotion with time base 0, so that
// its time result is the minutes to the CPA. Coordinates that are not numbers give GetVector's
// message and a bearing of 0.
CPAReadout SolveCPAReadout(const VesselPosition &ownPosition, const VesselMotion &own,
                           const VesselPosition &targetPosition, const VesselMotion &target, CPAData data);

// The number patterns in which the programs' windows differ.
struct CPAReadoutFormats {
    QString Speed;   // the target's and the own speed
    QString SRM;
    QString Minutes;   // the minutes to the CPA
};

// The nine texts, named after the labels that show them.
struct CPAReadoutTexts {
    QString TargetCourse, TargetSpeed, YourCourse, YourSpeed, CPA, BCPA, SRM, DRM, TCPA;
};

// Courses, BCPA and DRM as AngleText ("000", never 360), the CPA "##0.00" & " nm.", the speeds
// and SRM in the program's patterns & " kt.", the minutes in its pattern & " min.".
CPAReadoutTexts FormatCPAReadout(const CPAReadout &readout, const CPAReadoutFormats &formats);

}   // namespace modShoalmarkCommon
