#include "common/MotionSteps.h"

#include "common/modShoalmarkCommon.h"
#include "platform/WholeNumber.h"

#include <cmath>

namespace motion {

std::int16_t ShortestTurnDirection(std::int16_t from, std::int16_t to)
{
    if (from < to)
        return (to - from <= 180) ? 1 : -1;
    if (from > to)
        return (from - to <= 180) ? -1 : 1;
    return 0;
}

std::int16_t TurnRateOf(double vesselType)
{
    if (vesselType == 0.05)
        return 30;
    if (vesselType == 0.1)
        return 15;
    if (vesselType == 0.15)
        return 5;
    return 0;
}

SpeedStepResult SpeedStep(VesselMotion &m, std::int16_t timeFactor)
{
    SpeedStepResult r;
    if (m.IntendedSpeed > m.ActualSpeed)
        r.direction = 1;
    else if (m.ActualSpeed > m.IntendedSpeed)
        r.direction = -1;
    else
        return r;

    m.ActualSpeed += static_cast<float>(5 * timeFactor * r.direction);
    if ((r.direction > 0 && !(m.ActualSpeed < m.IntendedSpeed))
        || (r.direction < 0 && m.ActualSpeed <= m.IntendedSpeed)) {
        m.ActualSpeed = m.IntendedSpeed;
        r.arrived = true;
    }
    return r;
}

TurnStepResult TurnStep(VesselMotion &m, int direction, int step)
{
    TurnStepResult r;
    if (step >= 180) {
        m.ActualCourse = m.IntendedCourse;
        r.turned = r.arrived = true;
        return r;
    }
    if (direction == 0)
        return r;

    // The ordered course in the same unwrapped degrees as the turn.
    int target = m.IntendedCourse;
    if (direction < 0 && target > m.ActualCourse)
        target -= 360;
    if (direction > 0 && target < m.ActualCourse)
        target += 360;
    int next = platform::toInt16(direction * step + static_cast<double>(m.ActualCourse));
    if ((direction < 0 && next <= target) || (direction > 0 && next >= target)) {
        next = target;
        r.arrived = true;
    }
    m.ActualCourse = static_cast<float>(modShoalmarkCommon::wrapDegrees(next));
    r.turned = true;
    return r;
}

void MovePoint(VesselPosition &p, float course, double distance)
{
    const double a = static_cast<double>(course) * modShoalmarkCommon::DegToRad;
    p.Lat += std::cos(a) * distance;
    p.Lon += std::sin(a) * distance;
}

}   // namespace motion
