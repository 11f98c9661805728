#pragma once
// The random exercise: an own ship steering 000 at 5 kt and four targets at 6 to 16 nm, some of
// them on an exact collision course (threats), the others passing clear: anywhere at level 1
// (easy), at a closest approach of at least 1.1 nm at level 2 (moderate) and 0.5 nm at level 3
// (difficult). Nothing here touches the globals or the windows: the caller seeds the random
// source, hands over its draw and puts the result into the vessel tables.
//
// Every retry has a bound, so that no sequence of draws can hang the generator: a target whose
// collision course or clearing speed is not found in time gets a new start geometry, and after
// many such failures it lies stopped where it keeps its level's promise (dead ahead for a
// threat). Courses stay within 0 to <360 (ordered courses 0 to 359) and speeds below 100 kt.

#include "common/VesselRecords.h"

#include <array>
#include <cstdint>
#include <functional>

namespace modRadar {

inline constexpr int RandomTargetCount = 4;
// The own ship of a random exercise: 000 at 5 kt, medium, at north 1000, east 1000.
inline constexpr float RandomOwnSpeed = 5.0f;
inline constexpr double RandomOwnNorth = 1000.0;
inline constexpr double RandomOwnEast = 1000.0;

// The closest approach a level promises for the targets that are not threats (nm); level 1
// promises none.
float ClearanceOfLevel(std::int16_t level);

// The geometry of one target as drawn.
struct RandomTarget {
    float StartRange = 0.0f;     // nm from the own ship at the start
    float StartBearing = 0.0f;   // true bearing from the own ship at the start, degrees
    float TrueCourse = 0.0f;     // degrees
    float TrueSpeed = 0.0f;      // knots
    bool IsThreat = false;       // on a collision course
};

struct RandomTraffic {
    std::array<RandomTarget, RandomTargetCount> targets{};   // target j at index j - 1
    // The vessel tables' records: the own ship at 0, target j at j.
    std::array<VesselMotion, RandomTargetCount + 1> motions{};
    std::array<VesselPosition, RandomTargetCount + 1> positions{};
};

// The next random number, uniform in [0, 1).
using RandomDraw = std::function<float()>;

// The targets (1 to 4) a threat draw R of 0 to 100 puts on a collision course: flag j - 1 for
// target j. Above 100 and below 0 none.
std::array<bool, RandomTargetCount> ThreatTargetsOf(int R);

// The closest approach (nm) of a target at bearing A3 (degrees) and range A4 (nm) from an own
// ship steering 000, whose course differs by A0 degrees from the own course, at speed A1 with the
// own speed A2: the distance of the own ship from the line of relative motion. 0 when there is no
// relative motion.
float TriangleDistance(float A0, float A1, float A2, float A3, float A4);

// A whole exercise at a level (1 easy, 2 moderate, 3 difficult; any other is error 5) from the
// draws of one random source, in the order the generator has always drawn them.
RandomTraffic GenerateRandomTraffic(std::int16_t level, const RandomDraw &draw);

}   // namespace modRadar
