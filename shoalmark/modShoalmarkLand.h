#pragma once
// The land simulator's procedures: start-up, the run loop, shut-down, the chart and screen
// placement, the VRM and EBL switches, the scenario load and the radar sweep.
// Its global state is in LandGlobals.h.

#include "shoalmark/model/FatalError.h"
#include "shoalmark/model/LandGlobals.h"

#include <QString>
#include <cstdint>

namespace modShoalmarkLand {

class LandReadouts;

// Program entry; returns when the run loop first returns (the user paused).
void Main();
// The steps of Main between the splash and the run loop: the start values, the main window,
// the range scales and the scenario; then the window shown with the targets on the chart, in
// Chart View.
void LoadSimulation(const QString &scenarioFile);
void ShowSimulation();
// Runs passes until Paused is set, then returns.
void RunSimulation();
// Unloads the windows and ends the process.
[[noreturn]] void CleanUpandExit();
// The fatal-error report and the error trap are in FatalError.h.

void PanChartToPosition(float x, float y);
void PanChartToCenter();
void PositionScreen();
void SetVRM(bool bOn);
void SetEBL(bool bOn);
void ShowPaused(bool bOn);

// Scenario files.
void LoadScenario();
void SetChartScale();
void SetupRadarScreen();
void SetupRanges();

// The radar picture (model/RadarSweep.h) on the main window's radar screen and chart
// (LandWindowPictures.cpp).
void Sweep();
void DrawBearingLine(float angle, bool show, bool solid);
void DisplayTargetonChart(std::int16_t i);
void EraseTargetOnChart(std::int16_t i);
void DisplayMyPositionOnChart();
void DrawTicks();

// The model's readouts written into the windows: the manoeuvre window's labels, the range
// labels of the radar screen, the steering window's speed and the time-factor list
// (LandWindowReadouts.cpp). installWindowReadouts makes them the model's (LandReadouts.h);
// windowReadouts gives them to procedures that take them as a parameter.
void installWindowReadouts();
LandReadouts &windowReadouts();

// The echo settings read from "blips.txt" at start-up.
void ReadBlips();

// The size of the screen the start-up test checks (the desktop's primary screen unless a test
// says otherwise).
void overrideScreenSize(int width, int height);

}   // namespace modShoalmarkLand
