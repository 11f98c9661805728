#pragma once
// The global state of the land simulator, shared by its procedures and windows. Every global
// has its start value; resetGlobals puts them all back (tests call it).

#include "shoalmark/clsRange.h"
#include "shoalmark/clsVessel.h"

#include "platform/Collection.h"

#include <QString>
#include <cstdint>

namespace modShoalmarkLand {

extern platform::Collection<clsVessel> Vessels;   // own ship included, 1-based
extern std::int16_t OwnVesselIndex;
extern clsVessel *OwnVessel;
extern platform::Collection<clsRange> RangeScales;   // keyed by sRangeTitle
extern clsRange *CurrentRange;
extern bool RangeChanged;

extern std::int16_t ViewMode;          // 0 Chart View, 1 Screen View
extern std::int16_t HeadingMode;       // 1 North-up, 2 Heads-up, 3 Course-up
extern std::int16_t CourseUpReference;
extern std::int16_t TimeFactor;
extern double TickFactor;              // real length of the last pass, days
extern double ScenarioClock;           // simulated time of day, days
extern double PlotClock;
extern double PausedTotal;             // real time spent paused, days; 0 marks a fresh start
extern bool Paused;
extern double LastPlotTime;            // real time of the last plot mark; 0 none yet

extern bool PlotOn;
extern std::int16_t PlotInterval;      // minutes: 0 every revolution, 3, 6, 12
extern bool RangeRingsOn;
extern bool HeadingLineOn;
extern bool VRMOn;
extern float VRM;                      // nm
extern bool EBLOn;
extern bool EBLRelative;
extern std::int16_t EBLAngle;          // degrees relative to the heading
extern bool IdentifyRequest;
extern bool ChartScanOn;
extern bool TideLow;
extern float RadarScale;               // drawing-width multiplier, 1 or 2 by view
extern float SweepStep;                // degrees between sweep lines

extern std::int16_t BlipExtent;
extern std::int16_t BlipWidth;
extern float BlipChartScale;

extern QString HelpFile;   // the program's help file
extern QString ScenarioFile;
extern QString ChartFile;
extern float ChartWidth;
extern float ChartRefX;
extern float ChartRefY;

void resetGlobals();

} // namespace modShoalmarkLand
