#include "plotwake/model/CPAComputer.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Format.h"
#include "platform/NumberParse.h"
#include "platform/RuntimeError.h"
#include "platform/TimeFormat.h"

#include <cmath>

namespace modRadar {

namespace {

// Degrees to radians in single precision, as the computation has always used it.
constexpr double DegToRad = 0.017453292f;
constexpr double Pi = 3.14159265359;

// Below this the target is taken to lie still: its course would be rounding noise.
constexpr float StoppedSpeed = 0.05f;

float below360(float degrees)
{
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees;
}

QString timeText(const SightingEntry &e)
{
    return e.hour + QLatin1Char(':') + e.minute + QLatin1Char(':') + e.second;
}

// A number within the limits (lower bound itself allowed or not), read from the whole text.
bool numberWithin(const QString &text, double low, bool lowAllowed, double high, bool highAllowed)
{
    if (!platform::isNumeric(text))
        return false;
    const double v = platform::numberFromText(text);
    return (lowAllowed ? v >= low : v > low) && (highAllowed ? v <= high : v < high);
}

[[noreturn]] void cannotCompute(const char *why)
{
    platform::raiseError(platform::err::InvalidProcedureCall, QString::fromLatin1(why));
}

}   // namespace

bool CheckCPAInputs(const SightingEntries &entries, SightingTimes &times)
{
    try {
        for (const SightingEntry &e : entries)
            if (!numberWithin(e.bearing, 0, true, 360, false))
                return false;
        for (const SightingEntry &e : entries)
            if (!numberWithin(e.range, 0, false, 36, true))
                return false;
        std::array<double, 2> t{};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            times[i] = timeText(entries[i]);
            t[i] = platform::timeFromText(times[i]);
            if (t[i] == 0.0)
                return false;
        }
        return t[1] > t[0];
    } catch (const platform::RuntimeError &) {
        // A time the clock cannot hold ("24:00:00", an empty box).
        return false;
    }
}

CPAResult SolveTwoSightings(const Sighting &first, const Sighting &second, float ownCourse, float ownSpeed)
{
    if (!(ownSpeed > 0.0f))
        cannotCompute("Your own ship is stopped. The target's motion is found from your own course and speed: "
                      "get under way, then take two new sightings.");
    const double hours = (second.time - first.time) * 24.0;
    if (!(hours > 0.0))
        cannotCompute("The second sighting must be later than the first.");

    CPAResult r;
    r.OwnCourse = ownCourse;
    r.OwnSpeed = ownSpeed;

    // Bearings relative to the own heading.
    const float k = 360.0f - ownCourse;
    float b0 = first.bearing + k;
    if (b0 > 360.0f)
        b0 -= 360.0f;
    float b1 = second.bearing + k;
    if (b1 > 360.0f)
        b1 -= 360.0f;

    // How the target moved between the sightings: to starboard and ahead.
    const auto dS = static_cast<float>(second.range * std::sin(b1 * DegToRad) - first.range * std::sin(b0 * DegToRad));
    const auto dA = static_cast<float>(second.range * std::cos(b1 * DegToRad) - first.range * std::cos(b0 * DegToRad));

    double alpha;
    float drmRel;
    if (dA != 0.0f) {
        alpha = std::atan(dS / dA);
        drmRel = static_cast<float>(alpha / DegToRad);
        if (dA < 0.0f)
            drmRel += 180.0f;
    } else {
        // Straight across the bow: to starboard or to port (no motion at all counts as port).
        alpha = 1.5707964;
        drmRel = dS > 0.0f ? 90.0f : 270.0f;
    }
    if (drmRel < 0.0f)
        drmRel += 360.0f;

    const auto distance = static_cast<float>(std::sqrt(static_cast<double>(dS) * dS + static_cast<double>(dA) * dA));
    r.SRM = static_cast<float>(distance / hours);

    // Along the relative track from the second sighting: X still to run to the CPA.
    const double theta = (drmRel - b1) * DegToRad;
    const double x = -second.range * std::cos(theta);
    r.CPA = static_cast<float>(std::fabs(second.range * std::sin(theta)));
    if (r.SRM != 0.0f) {
        r.TCPA = x / r.SRM * 60.0;
        r.TimeOfCPA = second.time + r.TCPA / 1440.0;
    }
    float bcpaRel = std::sin(theta) > 0.0 ? drmRel - 90.0f : drmRel + 90.0f;
    bcpaRel = below360(bcpaRel);

    // The target's speed from the triangle of own and relative motion, then the angle between
    // the two courses from its cosine.
    double beta = std::fabs(alpha);
    if (dA > 0.0f)
        beta = Pi - beta;
    const double so = ownSpeed, srm = r.SRM;
    const double vt2 = so * so + srm * srm - 2.0 * so * srm * std::cos(beta);
    r.TargetSpeed = static_cast<float>(std::sqrt(vt2 > 0.0 ? vt2 : 0.0));

    float courseRel;
    if (r.TargetSpeed < StoppedSpeed) {
        r.TargetSpeed = 0.0f;
        courseRel = k;   // course 000 once turned back to true
    } else {
        const double vt = r.TargetSpeed;
        double c = (vt * vt + so * so - srm * srm) / (2.0 * so * vt);
        // Rounding can put the cosine a hair outside -1..1: the limits are the answer there.
        if (c > 1.0)
            c = 1.0;
        if (c < -1.0)
            c = -1.0;
        double gamma;
        if (c == 1.0)
            gamma = 0.0;
        else if (c == -1.0)
            gamma = Pi;
        else
            gamma = Pi - (std::atan(c / std::sqrt(1.0 - c * c)) + 1.5708);
        const auto gammaDeg = static_cast<float>(gamma / DegToRad);
        courseRel = drmRel < 180.0f ? gammaDeg : 360.0f - gammaDeg;
    }

    // Back to true.
    r.DRM = drmRel - k;
    if (r.DRM < 0.0f)
        r.DRM += 360.0f;
    r.BCPA = bcpaRel - k;
    if (r.BCPA < 0.0f)
        r.BCPA += 360.0f;
    r.TargetCourse = courseRel - k;
    if (r.TargetCourse < 0.0f)
        r.TargetCourse += 360.0f;

    // No relative motion: the target stays where the second sighting saw it.
    if (r.SRM < 0.001f) {
        r.BCPA = second.bearing < 0.0f ? second.bearing + 360.0f : second.bearing;
        r.CPA = second.range;
    }

    for (const double v : {static_cast<double>(r.DRM), static_cast<double>(r.SRM), static_cast<double>(r.CPA),
                           static_cast<double>(r.BCPA), r.TCPA, r.TimeOfCPA, static_cast<double>(r.TargetCourse),
                           static_cast<double>(r.TargetSpeed)})
        if (!std::isfinite(v))
            cannotCompute("These two sightings give no solution: take them again.");
    return r;
}

CPAResult ComputeCPA(const SightingEntries &entries, float ownCourse, float ownSpeed)
{
    Sighting s[2];
    for (std::size_t i = 0; i < 2; ++i) {
        s[i].bearing = static_cast<float>(platform::numberFromText(entries[i].bearing));
        s[i].range = static_cast<float>(platform::numberFromText(entries[i].range));
        s[i].time = platform::timeFromText(timeText(entries[i]));
    }
    return SolveTwoSightings(s[0], s[1], ownCourse, ownSpeed);
}

CPATexts CPAResultTexts(const CPAResult &r)
{
    using platform::formatNumber;
    CPATexts t;
    t.TargetCourse = modShoalmarkCommon::AngleText(r.TargetCourse);
    t.TargetSpeed = formatNumber(r.TargetSpeed, QStringLiteral("##.0"));
    t.CPA = formatNumber(r.CPA, QStringLiteral("##.00")) + QStringLiteral(" NM");
    t.BCPA = modShoalmarkCommon::AngleText(r.BCPA);
    // The time of day, also for a CPA before midnight of a sighting just after it.
    t.TimeOfCPA = platform::formatTimeOfDay(r.TimeOfCPA - std::floor(r.TimeOfCPA));
    t.SRM = formatNumber(r.SRM, QStringLiteral("##.0"));
    t.DRM = modShoalmarkCommon::AngleText(r.DRM);
    t.OwnCourse = modShoalmarkCommon::AngleText(r.OwnCourse);
    t.OwnSpeed = formatNumber(r.OwnSpeed, QStringLiteral("##.0"));
    return t;
}

float TrueBearingOfScreenBearing(float screenBearing, bool northUp, float ownCourse)
{
    if (northUp)
        return screenBearing;
    return below360(screenBearing + ownCourse);
}

}   // namespace modRadar
