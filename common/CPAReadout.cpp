#include "common/CPAReadout.h"

#include "common/modShoalmarkCommon.h"

#include "platform/Format.h"

namespace modShoalmarkCommon {

CPAReadout SolveCPAReadout(const VesselPosition &ownPosition, const VesselMotion &own,
                           const VesselPosition &targetPosition, const VesselMotion &target, CPAData data)
{
    CPAReadout r;
    const bool present = data == CPAData::Present;
    r.TargetCourse = present ? target.ActualCourse : static_cast<float>(target.IntendedCourse);
    r.TargetSpeed = present ? target.ActualSpeed : target.IntendedSpeed;
    r.OwnCourse = present ? own.ActualCourse : static_cast<float>(own.IntendedCourse);
    r.OwnSpeed = present ? own.ActualSpeed : own.IntendedSpeed;

    float bearing = 0.0f;
    double range = 0.0;
    GetVector(ownPosition, targetPosition, bearing, range);
    SolveRelativeMotion(r.TargetCourse, r.TargetSpeed, r.OwnCourse, r.OwnSpeed, bearing, static_cast<float>(range), 0.0,
                        r.CPA, r.BCPA, r.SRM, r.DRM, r.MinutesToCPA);
    return r;
}

CPAReadoutTexts FormatCPAReadout(const CPAReadout &r, const CPAReadoutFormats &formats)
{
    using platform::formatNumber;
    const QString knots = QStringLiteral(" kt.");
    CPAReadoutTexts t;
    t.TargetCourse = AngleText(r.TargetCourse);
    t.TargetSpeed = formatNumber(r.TargetSpeed, formats.Speed) + knots;
    t.YourCourse = AngleText(r.OwnCourse);
    t.YourSpeed = formatNumber(r.OwnSpeed, formats.Speed) + knots;
    t.CPA = formatNumber(r.CPA, QStringLiteral("##0.00")) + QStringLiteral(" nm.");
    t.BCPA = AngleText(r.BCPA);
    t.SRM = formatNumber(r.SRM, formats.SRM) + knots;
    t.DRM = AngleText(r.DRM);
    t.TCPA = formatNumber(r.MinutesToCPA, formats.Minutes) + QStringLiteral(" min.");
    return t;
}

}   // namespace modShoalmarkCommon
