#pragma once
// The radar picture without windows: one revolution of the beam reads the chart along every
// bearing and paints the echoes onto the radar screen; the vessels painted into the chart, the
// own ship on the chart and the bearing scale around the screen. Each procedure draws on the
// canvases it is given (the radar screen, picScreen; the chart, picChart), reads the state it
// is given, and reaches the windows only through the readouts. The procedure group hands them
// the main window's canvases (modShoalmarkLand.h).
//
//   Sweep(state, screen, chart, readouts);   // one revolution, about 3.06 s (SweepPacing.h)
//
// A run-time error inside any of them ends the program through the fatal-error report, named
// after the procedure (FatalError.h).
//
// Sweep yields to window events many times a revolution, and the handlers that run then may
// change the state. The canvases are used as they are throughout: a window that resizes the
// widget of one meanwhile brings its canvas to the new size at once (frmRadarLand's layout does).

#include "shoalmark/model/LandGlobals.h"

#include <cstdint>

namespace platform {
class Canvas;
}

namespace modShoalmarkLand {

class LandReadouts;

// One revolution, or less when state.Paused becomes true. A moving own ship on a land colour
// of the chart runs aground: a message, the ship stopped, the time factor back to 1.
void Sweep(LandState &state, platform::Canvas &screen, platform::Canvas &chart, LandReadouts &readouts);
// A radial line on the screen from the own ship to the range edge at a screen angle (degrees):
// shown (show false: drawn in XOR, which takes a line drawn before away), solid or dotted.
void DrawBearingLine(const LandState &state, platform::Canvas &screen, float angle, bool show, bool solid);
// Paints vessel i (1-based) into the chart as a red filled circle; a target on land lies aground.
void DisplayTargetonChart(LandState &state, platform::Canvas &chart, std::int16_t i);
// Paints vessel i's circle over in trail grey, when it moves.
void EraseTargetOnChart(const LandState &state, platform::Canvas &chart, std::int16_t i);
// The own ship's track dot, symbol, range circle and heading line on the chart; the own ship is
// then Vessels(OwnVesselIndex) (nothing is drawn without one).
void DisplayMyPositionOnChart(LandState &state, platform::Canvas &chart);
// Clears the radar screen to the bearing scale around it.
void DrawTicks(const LandState &state, platform::Canvas &screen);

}   // namespace modShoalmarkLand
