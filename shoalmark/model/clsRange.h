#pragma once
// One radar range scale: its range, rings, menu position and caption. When it becomes the
// current scale, SetupRange builds the sweep table (one point every sweepStep degrees), the ring
// radii and the range readouts.

#include <QString>
#include <cstdint>
#include <vector>

class clsRange {
public:
    float fRange = 0.0f;
    std::int16_t iRings = 0;
    float fRingInterval = 0.0f;
    std::int16_t iMenuSubscript = 0;
    QString sRangeTitle;

    void SetupRange(float sweepStep);
    // Radius of ring i (1 to iRings) as a fraction of the range; any other index is error 9.
    float RingDistance(std::int16_t i) const;

private:
    std::vector<float> RingDist;   // index 0 is ring 1
};
