#include "shoalmark/clsVessel.h"

#include "shoalmark/LandGlobals.h"
#include "shoalmark/LandReadouts.h"

#include "platform/Format.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"

#include <cmath>

using namespace modShoalmarkLand;

namespace {
// Whole-degree arithmetic is 16-bit: a result outside it is an overflow, as the design says.
std::int16_t checked16(int v)
{
    if (v < -32768 || v > 32767)
        platform::raiseError(platform::err::Overflow);
    return static_cast<std::int16_t>(v);
}
} // namespace

void clsVessel::VesselType(double t)
{
    m_motion.VesselType = t;
    m_startMotion.VesselType = t;
    if (t == 0.05)
        m_turnRate = 30;
    else if (t == 0.1)
        m_turnRate = 15;
    else if (t == 0.15)
        m_turnRate = 5;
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
    if (from < to)
        return (to - from < 181) ? 1 : -1;
    if (from > to)
        return (from - to < 181) ? -1 : 1;
    return 0;
}

void clsVessel::Move()
{
    LandReadouts *readouts = landReadouts();
    const int step = checked16(m_turnRate * TimeFactor);

    if (m_motion.ActualSpeed != m_motion.IntendedSpeed)
        SpeedStep();

    if (m_turnDir != 0) {
        bool turnEnds = false;
        if (step >= 180) {
            m_motion.ActualCourse = m_motion.IntendedCourse;
            turnEnds = true;
        } else {
            int target = m_motion.IntendedCourse;
            if (m_turnDir < 0 && target > m_motion.ActualCourse)
                target -= 360;
            if (m_turnDir > 0 && target < m_motion.ActualCourse)
                target += 360;
            int next = platform::toInt16(m_turnDir * step + static_cast<double>(m_motion.ActualCourse));
            if ((m_turnDir < 0 && next <= target) || (m_turnDir > 0 && next >= target)) {
                next = target;
                turnEnds = true;
            }
            if (next < 0)
                next += 360;
            if (next >= 360)
                next -= 360;
            m_motion.ActualCourse = static_cast<float>(next);
        }
        if (turnEnds) {
            m_turnDir = 0;
            if (readouts)
                readouts->setTurningVisible(false);
        }
    }

    if (readouts)
        readouts->setManeuverCourse(platform::formatNumber(m_motion.ActualCourse, QStringLiteral("000")));

    const double d = static_cast<double>(m_motion.ActualSpeed) * TickFactor * 24.0 * TimeFactor;
    const double a = static_cast<double>(m_motion.ActualCourse) * 0.01745329251994;
    m_position.Lat += std::cos(a) * d;
    m_position.Lon += std::sin(a) * d;
}

void clsVessel::SpeedStep()
{
    LandReadouts *readouts = landReadouts();
    int direction;
    if (m_motion.IntendedSpeed > m_motion.ActualSpeed) {
        direction = 1;
        if (readouts)
            readouts->setSpeedingCaption(QStringLiteral("^"));
    } else if (m_motion.ActualSpeed > m_motion.IntendedSpeed) {
        direction = -1;
        if (readouts)
            readouts->setSpeedingCaption(QStringLiteral("v"));
    } else {
        return;
    }

    m_motion.ActualSpeed += static_cast<float>(5 * TimeFactor * direction);
    if (readouts)
        readouts->setSpeedingVisible(true);
    if ((direction > 0 && !(m_motion.ActualSpeed < m_motion.IntendedSpeed))
        || (direction < 0 && m_motion.ActualSpeed <= m_motion.IntendedSpeed)) {
        m_motion.ActualSpeed = m_motion.IntendedSpeed;
        if (readouts)
            readouts->setSpeedingVisible(false);
    }
    if (readouts)
        readouts->setManeuverSpeed(platform::formatNumber(m_motion.ActualSpeed, QStringLiteral("0.0"))
                                   + QStringLiteral(" kt"));
}
