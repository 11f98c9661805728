#pragma once
// The motion steps both programs give their vessels: a speed step and a turn step toward the
// ordered speed and course, scaled by the time factor, and the advance along a course. Each
// step changes only the records it is given and says what happened, so that each program writes
// its own readouts and flags.

#include "common/VesselRecords.h"

#include <cstdint>

namespace motion {

// The way from one whole-degree course to another: +1 clockwise (course increasing), -1
// counter-clockwise, 0 when equal. A half turn goes clockwise when `to` is the larger number.
std::int16_t ShortestTurnDirection(std::int16_t from, std::int16_t to);

// Degrees turned per step at time factor 1 by size factor: 30 small (0.05), 15 medium (0.1),
// 5 large (0.15), exactly those values; 0 for any other.
std::int16_t TurnRateOf(double vesselType);

struct SpeedStepResult {
    int direction = 0;      // +1 speeding up, -1 slowing down, 0 the speeds were equal (nothing changed)
    bool arrived = false;   // the actual speed now is the ordered one
};

// One speed step: the actual speed moves 5 knots times the time factor toward the ordered speed
// and stops on it.
SpeedStepResult SpeedStep(VesselMotion &motion, std::int16_t timeFactor);

struct TurnStepResult {
    bool turned = false;    // the course changed or arrived
    bool arrived = false;   // the actual course now is the ordered one
};

// One turn step of `step` whole degrees in `direction` (+1, -1) toward the ordered course: a
// step of 180 or more takes the ordered course at once; otherwise the course, rounded to whole
// degrees (ties to even), moves by the step, is brought into 0..359 and stops on the ordered
// course (also brought into 0..359). Direction 0 changes nothing.
TurnStepResult TurnStep(VesselMotion &motion, int direction, int step);

// Moves a position along a course (degrees, 0 north, 90 east) by a distance (nm).
void MovePoint(VesselPosition &position, float course, double distance);

}   // namespace motion
