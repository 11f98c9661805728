#include "plotwake/model/ScopeMath.h"

#include "plotwake/model/PlotMotion.h"

#include "common/modShoalmarkCommon.h"
#include "platform/WholeNumber.h"

#include <cmath>

namespace modRadar {

namespace {

bool isRelative(const QString &mode)
{
    return mode == QLatin1String("RELATIVE");
}
bool isCourse(const QString &mode)
{
    return mode == QLatin1String("COURSE");
}

}   // namespace

std::int16_t EchoWidthFor(float range)
{
    if (range > 12)
        return 1;
    if (range > 6)
        return 2;
    if (range > 1.5f)
        return 3;
    return 4;
}

std::vector<float> RingRadii(float range, float spacing)
{
    std::vector<float> radii;
    if (!(spacing > 0))
        return radii;
    for (float r = spacing; r < range; r += spacing)
        radii.push_back(r);
    return radii;
}

BearingMark BearingMarkOf(int degree, bool ticks)
{
    if (ticks && degree % 45 == 0)
        return {true, 0.92};
    if (ticks && degree % 5 == 0)
        return {true, 0.95};
    return {false, 0.98};
}

bool BearingScaleHasTicks(const QString &bearingMode, bool northUp)
{
    return isRelative(bearingMode) || northUp;
}

bool FixedBearingFigures(const QString &bearingMode, bool northUp)
{
    return (isRelative(bearingMode) && !northUp) || (isCourse(bearingMode) && northUp);
}

std::optional<std::array<int, 4>> FollowingBearingFigures(const QString &bearingMode, bool northUp, float ownCourse)
{
    const int c = platform::toInt16(ownCourse);
    if (!northUp && isCourse(bearingMode)) {
        const auto wrap = [](int b) { return b >= 360 ? b - 360 : b; };
        return std::array<int, 4>{wrap(c), wrap(c + 90), wrap(c + 180), wrap(c + 270)};
    }
    if (northUp && isRelative(bearingMode)) {
        const auto wrap = [](int b) { return b < 0 ? b + 360 : b; };
        return std::array<int, 4>{wrap(360 - c), wrap(90 - c), wrap(180 - c), wrap(270 - c)};
    }
    return std::nullopt;
}

int EBLReadoutBearing(float eblBearing, float ownCourse, const QString &bearingMode, bool northUp)
{
    if (isCourse(bearingMode) && !northUp) {
        int b = platform::toInt16(static_cast<double>(eblBearing) + ownCourse);
        return b >= 360 ? b - 360 : b;
    }
    if (isRelative(bearingMode) && northUp) {
        int b = platform::toInt16(static_cast<double>(eblBearing) - ownCourse);
        return b < 0 ? b + 360 : b;
    }
    return platform::toInt16(eblBearing);
}

std::optional<EchoPlacement> PlaceEcho(const VesselPosition &own, const VesselPosition &target, float bearing,
                                       double distance, float ownCourse, bool northUp, float range, double size)
{
    if (!(static_cast<float>(distance) < range))
        return std::nullopt;
    EchoPlacement echo;
    echo.centre = target;
    float b = bearing;
    if (!northUp) {
        b -= ownCourse;
        if (b < 0)
            b += 360;
        RotateAboutPoint(ownCourse, echo.centre, own);
    }
    const double half = range / 6.0f * size;
    float a = b + 90;
    if (a >= 360)
        a -= 360;
    modShoalmarkCommon::VectorEndPoint(echo.centre, echo.end1, a, half);
    a -= 180;
    if (a < 0)
        a += 360;
    modShoalmarkCommon::VectorEndPoint(echo.centre, echo.end2, a, half);
    return echo;
}

std::array<Segment, 16> BurstSegments(const VesselPosition &own, float range)
{
    // Offsets (east, north) of each segment from the end of the one before, in ranges.
    static constexpr double chains[2][8][2] = {
        {{0.15, 0.1}, {0.1, -0.15}, {0.15, 0.1}, {0.1, -0.15}, {0.2, 0.1}, {0.1, -0.15}, {0.15, 0.1}, {0.1, -0.15}},
        {{-0.15, 0.1},
         {-0.1, -0.15},
         {-0.15, 0.1},
         {-0.15, -0.1},
         {-0.2, 0.15},
         {-0.15, -0.15},
         {-0.1, 0.15},
         {-0.1, -0.15}},
    };
    std::array<Segment, 16> segments;
    std::size_t k = 0;
    for (const auto &chain : chains) {
        VesselPosition at = own;
        for (const auto &offset : chain) {
            VesselPosition next{at.Lat + offset[1] * range, at.Lon + offset[0] * range};
            segments[k++] = Segment{at, next};
            at = next;
        }
    }
    return segments;
}

float TrueViewGridSpacing(float range)
{
    if (range == 24.0f || range == 36.0f)
        return 5.0f;
    if (range == 12.0f)
        return 2.0f;
    if (range == 3.0f || range == 6.0f)
        return 1.0f;
    if (range == 0.75f || range == 1.5f)
        return 0.25f;
    return 0.1f;
}

PlanFrame TrueViewFrame(const VesselPosition &own, float range, int pixelWidth, int pixelHeight)
{
    double halfWidth = range, halfHeight = range;
    if (pixelWidth > 0 && pixelHeight > 0) {
        if (pixelWidth > pixelHeight)
            halfWidth = range * static_cast<double>(pixelWidth) / pixelHeight;
        else
            halfHeight = range * static_cast<double>(pixelHeight) / pixelWidth;
    }
    return PlanFrame{own.Lon - halfWidth, own.Lat + halfHeight, 2.0 * halfWidth, 2.0 * halfHeight};
}

GridLines TrueViewGridLines(const PlanFrame &plan, float range, float spacing)
{
    GridLines grid;
    if (!(spacing > 0) || !(range > 0) || !(plan.width > 0) || !(plan.height > 0))
        return grid;
    const double g = spacing;
    // Rounding must not drop a line that lies on the bottom edge or add one on the left edge.
    constexpr double Slack = 1e-9;
    const double bottom = plan.top - plan.height, right = plan.left + plan.width;
    const double north0 = plan.top - plan.height / 2 - range;
    const double east0 = plan.left + plan.width / 2 - range;
    for (double k = std::ceil((bottom - north0) / g - Slack);; ++k) {
        const double y = north0 + k * g;
        if (!(y < plan.top))
            break;
        grid.northings.push_back(y);
    }
    for (double k = std::floor((plan.left - east0) / g + Slack) + 1;; ++k) {
        const double x = east0 + k * g;
        if (!(x < right))
            break;
        grid.eastings.push_back(x);
    }
    return grid;
}

}   // namespace modRadar
