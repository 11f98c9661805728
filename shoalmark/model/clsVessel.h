#pragma once
// One vessel of the land simulator, the own ship included: where it is and started, how it moves
// and was ordered to move, its size and the label that marks it. Positions are kept in double
// precision and handed out and taken in single precision.

#include "common/VesselRecords.h"

#include <cstdint>

class QWidget;

class clsVessel {
public:
    double VesselType() const { return m_motion.VesselType; }
    // Both motions' size factor; the turn rate follows for the three sizes (30, 15, 5 degrees).
    void VesselType(double t);

    float Lat() const { return static_cast<float>(m_position.Lat); }
    void Lat(float x) { m_position.Lat = x; }
    float Lon() const { return static_cast<float>(m_position.Lon); }
    void Lon(float y) { m_position.Lon = y; }

    std::int16_t IntendedCourse() const { return m_motion.IntendedCourse; }
    float IntendedSpeed() const { return m_motion.IntendedSpeed; }
    float ActualCourse() const { return m_motion.ActualCourse; }
    float ActualSpeed() const { return m_motion.ActualSpeed; }

    void ResetVessel();
    void SetStartToCurrent();

    float StartLat() const { return static_cast<float>(m_startPosition.Lat); }
    void StartLat(float v) { m_startPosition.Lat = v; }
    float StartLon() const { return static_cast<float>(m_startPosition.Lon); }
    void StartLon(float v) { m_startPosition.Lon = v; }
    float StartSpeed() const { return m_startMotion.IntendedSpeed; }
    void StartSpeed(float s);
    std::int16_t StartCourse() const { return m_startMotion.IntendedCourse; }
    void StartCourse(std::int16_t i);

    // Orders a course; the value is brought into 0..359 (one correction each way) and written back.
    void SetCourse(std::int16_t &course, bool bImmediate);
    void SetSpeed(float s, bool bImmediate = false);

    // One pass of motion: turn and speed steps scaled by the time factor, then the distance run
    // in the pass's simulated time (the pass's real length in days times the time factor).
    void Move(std::int16_t timeFactor, double tickFactor);

    QWidget *VesselLabel() const { return m_label; }
    void VesselLabel(QWidget *l) { m_label = l; }

    std::int16_t TurnRate() const { return m_turnRate; }
    std::int16_t TurnDir() const { return m_turnDir; }

private:
    static std::int16_t TurnDirection(std::int16_t from, std::int16_t to);
    void SpeedStep(std::int16_t timeFactor);

    VesselPosition m_position;
    VesselPosition m_startPosition;
    VesselMotion m_motion;
    VesselMotion m_startMotion;
    std::int16_t m_turnRate = 0;
    std::int16_t m_turnDir = 0;
    QWidget *m_label = nullptr;
};
