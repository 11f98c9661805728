#include "common/modShoalmarkCommon.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"

#include <QCoreApplication>
#include <cmath>

namespace modShoalmarkCommon {

QString BearingMode;

namespace {
constexpr float DegToRadSingle = 0.017453292f;

QString &appFolderOverride()
{
    static QString folder;
    return folder;
}

float sinDeg(float degrees)
{
    return static_cast<float>(std::sin(degrees * DegToRadSingle));
}
float cosDeg(float degrees)
{
    return static_cast<float>(std::cos(degrees * DegToRadSingle));
}
}   // namespace

void resetGlobals()
{
    BearingMode.clear();
}

float wrapDegrees(float a)
{
    if (a >= 360.0f)
        a -= 360.0f;
    if (a < 0.0f)
        a += 360.0f;
    return a;
}

int wrapDegrees(int a)
{
    if (a >= 360)
        a -= 360;
    if (a < 0)
        a += 360;
    return a;
}

namespace {
// The whole number the format shows for an angle, brought into 0..359.
QString wholeAngleText(const QString &rounded)
{
    bool whole = false;
    const long long n = rounded.toLongLong(&whole);
    if (!whole)
        return rounded;   // NaN, Inf
    return platform::formatWholeNumber(((n % 360) + 360) % 360, QStringLiteral("000"));
}
}   // namespace

QString AngleText(float degrees)
{
    return wholeAngleText(platform::formatNumber(degrees, QStringLiteral("0")));
}

QString AngleText(double degrees)
{
    return wholeAngleText(platform::formatNumber(degrees, QStringLiteral("0")));
}

QString AngleText(int degrees)
{
    return wholeAngleText(platform::formatNumber(degrees, QStringLiteral("0")));
}

void VectorEndPoint(const VesselPosition &start, VesselPosition &end, float bearing, double distance)
{
    const double a = static_cast<double>(bearing) * DegToRad;
    end.Lat = start.Lat + std::cos(a) * distance;
    end.Lon = start.Lon + std::sin(a) * distance;
}

std::int16_t GetVector(const VesselPosition &from, const VesselPosition &to, float &bearing, double &distance)
{
    const double dN = to.Lat - from.Lat;
    const double dE = to.Lon - from.Lon;
    distance = std::sqrt(dE * dE + dN * dN);

    double angle = 0.0;
    bool set = true;
    if (dN > 0 && dE >= 0)
        angle = std::atan(dE / dN);
    else if (dN == 0 && dE >= 0)
        angle = 0.0;
    else if (dN < 0 && dE > 0)
        angle = std::fabs(std::atan(dN / dE));
    else if (dN < 0 && dE <= 0)
        angle = std::atan(std::fabs(dE) / std::fabs(dN));
    else if (dN == 0 && dE < 0)
        angle = 0.0;
    else if (dN > 0 && dE < 0)
        angle = std::atan(std::fabs(dN) / std::fabs(dE));
    else
        set = false;   // only a coordinate that is not a number gets here

    if (!set) {
        platform::msgBox(QStringLiteral("Radians not set in GetVector"));
        return -9;
    }

    float b = static_cast<float>(angle / DegToRad);
    if (dN <= 0 && dE > 0)
        b += 90.0f;
    if (dN < 0 && dE <= 0)
        b += 180.0f;
    if (dN >= 0 && dE < 0)
        b += 270.0f;
    // Single precision can round a bearing just short of north up to 360.
    bearing = wrapDegrees(b);
    return 0;
}

void SolveRelativeMotion(float targetCourse, float targetSpeed, float ownCourse, float ownSpeed, float targetBearing,
                         float targetRange, double timeBase, float &cpa, float &bcpa, float &srm, float &drm,
                         double &timeOfCpa)
{
    float d = std::fabs(targetCourse - ownCourse);
    if (d > 180.0f)
        d = 360.0f - d;

    const float relSpeed = static_cast<float>(std::sqrt(static_cast<double>(targetSpeed) * targetSpeed
                                                        + static_cast<double>(ownSpeed) * ownSpeed
                                                        - 2.0 * ownSpeed * targetSpeed * cosDeg(d)));
    srm = relSpeed;

    if (relSpeed != 0.0f) {
        float dirRel;
        if (ownSpeed == 0.0f) {
            dirRel = targetCourse;
        } else {
            float x = static_cast<float>((static_cast<double>(ownSpeed) * ownSpeed
                                          - static_cast<double>(targetSpeed) * targetSpeed
                                          + static_cast<double>(relSpeed) * relSpeed)
                                         / (2.0 * ownSpeed * relSpeed));
            // Rounding can put the cosine just outside -1..1; the limits are the true answer there.
            if (x > 1.0f)
                x = 1.0f;
            if (x < -1.0f)
                x = -1.0f;
            double theta;
            if (x == 1.0f)
                theta = 0.0;
            else if (x == -1.0f)
                theta = 3.1415927;
            else
                theta = 3.14159265359 - (std::atan(x / std::sqrt(1.0 - static_cast<double>(x) * x)) + 1.5708);
            const float b = static_cast<float>(180.0 - d - theta / DegToRadSingle);
            if (sinDeg(targetCourse - ownCourse) > 0.0f)
                dirRel = targetCourse + b;
            else
                dirRel = targetCourse - b;
            dirRel = wrapDegrees(dirRel);
        }

        const float e = dirRel - (targetBearing + 180.0f);
        cpa = std::fabs(targetRange * sinDeg(e));
        timeOfCpa = timeBase + (static_cast<double>(targetRange) * cosDeg(e) / relSpeed) * 60.0;

        const float f = wrapDegrees(targetBearing + 180.0f);
        float bc = sinDeg(dirRel - f) > 0.0f ? dirRel + 90.0f : dirRel - 90.0f;
        bcpa = wrapDegrees(bc);

        if (BearingMode != QLatin1String("COURSE"))
            dirRel = wrapDegrees(dirRel - ownCourse);
        drm = dirRel;
    }

    if (relSpeed < 0.001f) {
        cpa = targetRange;
        bcpa = targetBearing;
        timeOfCpa = timeBase;
        drm = 0.0f;
    }
}

QString AppFolder()
{
    QString folder = appFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : appFolderOverride();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void overrideAppFolder(const QString &folder)
{
    appFolderOverride() = folder;
}

}   // namespace modShoalmarkCommon
