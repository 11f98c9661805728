#include "shoalmark/model/clsVessel.h"

#include "shoalmark/model/LandReadouts.h"

#include "common/MotionSteps.h"
#include "common/modShoalmarkCommon.h"

#include "platform/Format.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"

using modShoalmarkLand::LandReadouts;
using modShoalmarkLand::landReadouts;

namespace {
// Whole-degree arithmetic is 16-bit: a result outside it is an overflow, as the design says.
std::int16_t checked16(int v)
{
    if (v < -32768 || v > 32767)
        platform::raiseError(platform::err::Overflow);
    return static_cast<std::int16_t>(v);
}
}   // namespace

void clsVessel::VesselType(double t)
{
    m_motion.VesselType = t;
    m_startMotion.VesselType = t;
    // Any other factor leaves the rate as it was.
    if (const std::int16_t rate = motion::TurnRateOf(t))
        m_turnRate = rate;
}

void clsVessel::ResetVessel()
{
    m_position = m_startPosition;
    m_motion = m_startMotion;
}

void clsVessel::SetStartToCurrent()
{
    m_startPosition = m_position;
    m_startMotion = m_motion;
}

void clsVessel::StartSpeed(float s)
{
    m_startMotion.ActualSpeed = s;
    m_startMotion.IntendedSpeed = s;
}

void clsVessel::StartCourse(std::int16_t i)
{
    m_startMotion.IntendedCourse = i;
    m_startMotion.ActualCourse = i;
}

void clsVessel::SetCourse(std::int16_t &course, bool bImmediate)
{
    if (course < 0)
        course = checked16(course + 360);
    if (course >= 360)
        course = checked16(course - 360);
    m_motion.IntendedCourse = course;
    if (bImmediate)
        m_motion.ActualCourse = course;
    else
        m_turnDir = TurnDirection(platform::toInt16(m_motion.ActualCourse), course);
}

void clsVessel::SetSpeed(float s, bool bImmediate)
{
    m_motion.IntendedSpeed = s;
    if (bImmediate)
        m_motion.ActualSpeed = s;
}

std::int16_t clsVessel::TurnDirection(std::int16_t from, std::int16_t to)
{
    return motion::ShortestTurnDirection(from, to);
}

void clsVessel::Move(std::int16_t timeFactor, double tickFactor)
{
    LandReadouts *readouts = landReadouts();
    const int step = checked16(m_turnRate * timeFactor);

    if (m_motion.ActualSpeed != m_motion.IntendedSpeed)
        SpeedStep(timeFactor);

    if (m_turnDir != 0 && motion::TurnStep(m_motion, m_turnDir, step).arrived) {
        m_turnDir = 0;
        if (readouts)
            readouts->setTurningVisible(false);
    }

    if (readouts)
        readouts->setManeuverCourse(modShoalmarkCommon::AngleText(m_motion.ActualCourse));

    const double d = static_cast<double>(m_motion.ActualSpeed) * tickFactor * 24.0 * timeFactor;
    motion::MovePoint(m_position, m_motion.ActualCourse, d);
}

void clsVessel::SpeedStep(std::int16_t timeFactor)
{
    const motion::SpeedStepResult r = motion::SpeedStep(m_motion, timeFactor);
    LandReadouts *readouts = landReadouts();
    if (r.direction == 0 || !readouts)
        return;
    readouts->setSpeedingCaption(r.direction > 0 ? QStringLiteral("^") : QStringLiteral("v"));
    readouts->setSpeedingVisible(true);
    if (r.arrived)
        readouts->setSpeedingVisible(false);
    readouts->setManeuverSpeed(platform::formatNumber(m_motion.ActualSpeed, QStringLiteral("0.0"))
                               + QStringLiteral(" kt"));
}
