#pragma once
// A stand-in for the windows the land simulator's model writes its readouts into: it keeps
// every text and switch it is given, in order.

#include "shoalmark/model/LandReadouts.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace landtest {

class RecordingReadouts : public modShoalmarkLand::LandReadouts {
public:
    void setManeuverCourse(const QString &t) override { courses << t; }
    void setManeuverSpeed(const QString &t) override { speeds << t; }
    void setTurningVisible(bool v) override { turning.push_back(v); }
    void setSpeedingCaption(const QString &t) override { speeding << t; }
    void setSpeedingVisible(bool v) override { speedingShown.push_back(v); }
    void setRangeReadouts(const QString &r, const QString &rr) override
    {
        range = r;
        rings = rr;
    }
    void setSteeringSpeed(const QString &t) override { steeringSpeeds << t; }
    void setTimeFactorIndex(int index) override { timeFactorIndexes.push_back(index); }

    QStringList courses, speeds, speeding;
    std::vector<bool> turning, speedingShown;
    QString range, rings;   // the last given
    QStringList steeringSpeeds;
    std::vector<int> timeFactorIndexes;
};

}   // namespace landtest
