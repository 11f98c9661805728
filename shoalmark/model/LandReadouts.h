#pragma once
// Where the land simulator's model writes its readouts. The model knows no windows; the
// windows install an implementation (the manoeuvre window's labels, the range labels, the
// steering window's speed and the time-factor list).

#include <QString>

namespace modShoalmarkLand {

class LandReadouts {
public:
    virtual ~LandReadouts() = default;
    // The manoeuvre window's present course and speed, and its turn and speed-change indicators.
    virtual void setManeuverCourse(const QString &text) = 0;
    virtual void setManeuverSpeed(const QString &text) = 0;
    virtual void setTurningVisible(bool visible) = 0;
    virtual void setSpeedingCaption(const QString &text) = 0;
    virtual void setSpeedingVisible(bool visible) = 0;
    // The range readouts of the radar screen ("RANGE 0.25", "RR 0.05").
    virtual void setRangeReadouts(const QString &range, const QString &ringInterval) = 0;
    // After the own ship ran aground: the steering window's speed readout, and the entry of the
    // time-factor list chosen (as a user's choice: it sets TimeFactor).
    virtual void setSteeringSpeed(const QString &text) = 0;
    virtual void setTimeFactorIndex(int index) = 0;
};

// Installs the readouts (not owned); nullptr: readouts go nowhere.
void setLandReadouts(LandReadouts *readouts);
LandReadouts *landReadouts();

}   // namespace modShoalmarkLand
