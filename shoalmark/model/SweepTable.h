#pragma once
// The sweep table: for every sweep bearing the end point of a short step vector, so that the
// beam walks outward along a bearing without trigonometry per sample.

#include <vector>

namespace modShoalmarkLand {

struct SweepPoint {
    double north = 0.0;
    double east = 0.0;
};

// Index 0 to n, one point per step of SweepTableStep degrees.
extern std::vector<SweepPoint> SweepTable;
extern double SweepTableStep;

void BuildSweepTable(float step, float radius);
// The table point for an angle (rounded to the nearest step, ties to even); an angle outside
// the table is error 9.
void LookupSweepPoint(float angle, float &north, float &east);
// x := x0 + distance cos(angle), y := y0 + distance sin(angle); called with north as x.
void PolarToXY(float x0, float y0, float angle, float distance, float &x, float &y);

}   // namespace modShoalmarkLand
