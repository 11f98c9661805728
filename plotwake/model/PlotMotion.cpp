#include "plotwake/model/PlotMotion.h"

#include "common/MotionSteps.h"
#include "common/modShoalmarkCommon.h"

#include <algorithm>
#include <cmath>

namespace modRadar {

std::int16_t ShortestTurnDirection(std::int16_t from, std::int16_t to)
{
    return motion::ShortestTurnDirection(from, to);
}

void MovePoint(VesselPosition &position, float course, double distance)
{
    motion::MovePoint(position, course, distance);
}

void AdvanceVessel(const VesselMotion &motion, VesselPosition &position, double hoursPerTick)
{
    MovePoint(position, motion.ActualCourse, static_cast<double>(motion.ActualSpeed) * hoursPerTick);
}

double ClosestApproachDuringTick(const VesselPosition &ownBefore, const VesselPosition &ownNow,
                                 const VesselPosition &targetBefore, const VesselPosition &targetNow)
{
    // The target's offset from the own ship (east, north) at the last tick and now.
    const double e0 = targetBefore.Lon - ownBefore.Lon, n0 = targetBefore.Lat - ownBefore.Lat;
    const double e1 = targetNow.Lon - ownNow.Lon, n1 = targetNow.Lat - ownNow.Lat;
    const double de = e1 - e0, dn = n1 - n0;
    const double length2 = de * de + dn * dn;
    // The fraction of the tick at which the offset is least, held to the tick itself.
    double t = length2 > 0.0 ? -(e0 * de + n0 * dn) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(e0 + t * de, n0 + t * dn);
}

void RotateAboutPoint(float angle, VesselPosition &point, const VesselPosition &centre)
{
    const double a = -static_cast<double>(angle) * modShoalmarkCommon::DegToRad;
    const double dE = point.Lon - centre.Lon;
    const double dN = point.Lat - centre.Lat;
    point.Lon = centre.Lon + dE * std::cos(a) + dN * std::sin(a);
    point.Lat = centre.Lat + dN * std::cos(a) - dE * std::sin(a);
}

}   // namespace modRadar
