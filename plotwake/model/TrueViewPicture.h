#pragma once
// The true view's plan, drawn on the canvas it is given: its scale round the own ship, its grid
// and the marks of the vessels' present positions. The tracks and letters are drawn by the
// refresh of the radar picture (RadarPicture.h); the window's caption is the window's.

#include "plotwake/model/ScopeOverlays.h"

#include "common/VesselRecords.h"

#include <cstdint>
#include <vector>

namespace platform {
class Canvas;
}

namespace modRadar {

// The true view, while it is shown: its plan and the letters over it.
struct TrueViewPicture {
    platform::Canvas &plan;
    PlanLetters &letters;
};

// Clears the plan and centres its scale on the own ship: the range to the nearer edge, one
// scale on both axes, north at the top.
void SetTrueViewScale(platform::Canvas &plan, const VesselPosition &own, float range);
// The grey grid over the whole plan at the spacing of the range; returns the spacing (nm).
float DrawTrueViewGrid(platform::Canvas &plan, float range);
// A red point at each vessel's present position (elements 0 to count - 1), on the plan's
// temporary layer: over the tracks until the plan is shown again.
void MarkPresentPositions(platform::Canvas &plan, const std::vector<VesselPosition> &positions, std::int16_t count);

}   // namespace modRadar
