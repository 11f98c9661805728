#pragma once
// The two records every vessel of both programs is built of. Always copied whole.

#include <cstdint>

// A point of the flat chart plane, nautical miles: north first, then east.
struct VesselPosition {
    double Lat = 0.0;   // north
    double Lon = 0.0;   // east
};

struct VesselMotion {
    float ActualCourse = 0.0f;         // present heading, degrees true 0 to <360
    std::int16_t IntendedCourse = 0;   // ordered course, whole degrees 0 to 359
    float ActualSpeed = 0.0f;          // knots
    float IntendedSpeed = 0.0f;        // knots
    double VesselType = 0.0;           // size factor: 0.05 small, 0.1 medium, 0.15 large
};
