#include "plotwake/model/PlotMotion.h"

#include "common/MotionSteps.h"
#include "common/modShoalmarkCommon.h"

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

void RotateAboutPoint(float angle, VesselPosition &point, const VesselPosition &centre)
{
    const double a = -static_cast<double>(angle) * modShoalmarkCommon::DegToRad;
    const double dE = point.Lon - centre.Lon;
    const double dN = point.Lat - centre.Lat;
    point.Lon = centre.Lon + dE * std::cos(a) + dN * std::sin(a);
    point.Lat = centre.Lat + dN * std::cos(a) - dE * std::sin(a);
}

} // namespace modRadar
