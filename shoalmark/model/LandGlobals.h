#pragma once
// The global state of the land simulator, shared by its procedures and windows. Every global is
// a field of LandState with its start value written there once; the names below refer to the
// fields of the one state, so code reads and writes them as plain globals. resetGlobals puts
// them all back (tests call it).

#include "shoalmark/model/clsRange.h"
#include "shoalmark/model/clsVessel.h"

#include "platform/Collection.h"

#include <QString>
#include <cstdint>

namespace modShoalmarkLand {

struct LandState {
    platform::Collection<clsVessel> Vessels;   // own ship included, 1-based
    std::int16_t OwnVesselIndex = 0;
    clsVessel *OwnVessel = nullptr;
    platform::Collection<clsRange> RangeScales;   // keyed by sRangeTitle
    clsRange *CurrentRange = nullptr;
    bool RangeChanged = false;

    std::int16_t ViewMode = 0;      // 0 Chart View, 1 Screen View
    std::int16_t HeadingMode = 0;   // 1 North-up, 2 Heads-up, 3 Course-up
    std::int16_t CourseUpReference = 0;
    std::int16_t TimeFactor = 1;
    double TickFactor = 0.0;      // real length of the last pass, days
    double ScenarioClock = 0.5;   // simulated time of day, days
    double PlotClock = 0.0;
    double PausedTotal = 0.0;   // real time spent paused, days; 0 marks a fresh start
    bool Paused = false;
    double LastPlotTime = 0.0;   // real time of the last plot mark; 0 none yet

    bool PlotOn = true;
    std::int16_t PlotInterval = 0;   // minutes: 0 every revolution, 3, 6, 12
    bool RangeRingsOn = true;
    bool HeadingLineOn = false;
    bool VRMOn = false;
    float VRM = 0.0f;   // nm
    bool EBLOn = false;
    bool EBLRelative = false;
    std::int16_t EBLAngle = 0;   // degrees relative to the heading
    bool IdentifyRequest = false;
    bool ChartScanOn = false;
    bool TideLow = false;
    float RadarScale = 1.0f;   // drawing-width multiplier, 1 or 2 by view
    float SweepStep = 1.0f;    // degrees between sweep lines

    std::int16_t BlipExtent = 0;
    std::int16_t BlipWidth = 0;
    float BlipChartScale = 0.0f;

    QString HelpFile;   // the program's help file
    QString ScenarioFile = QStringLiteral("default.tsd");
    QString ChartFile;
    float ChartWidth = 0.0f;
    float ChartRefX = 0.0f;
    float ChartRefY = 0.0f;
};

extern platform::Collection<clsVessel> &Vessels;
extern std::int16_t &OwnVesselIndex;
extern clsVessel *&OwnVessel;
extern platform::Collection<clsRange> &RangeScales;
extern clsRange *&CurrentRange;
extern bool &RangeChanged;

extern std::int16_t &ViewMode;
extern std::int16_t &HeadingMode;
extern std::int16_t &CourseUpReference;
extern std::int16_t &TimeFactor;
extern double &TickFactor;
extern double &ScenarioClock;
extern double &PlotClock;
extern double &PausedTotal;
extern bool &Paused;
extern double &LastPlotTime;

extern bool &PlotOn;
extern std::int16_t &PlotInterval;
extern bool &RangeRingsOn;
extern bool &HeadingLineOn;
extern bool &VRMOn;
extern float &VRM;
extern bool &EBLOn;
extern bool &EBLRelative;
extern std::int16_t &EBLAngle;
extern bool &IdentifyRequest;
extern bool &ChartScanOn;
extern bool &TideLow;
extern float &RadarScale;
extern float &SweepStep;

extern std::int16_t &BlipExtent;
extern std::int16_t &BlipWidth;
extern float &BlipChartScale;

extern QString &HelpFile;
extern QString &ScenarioFile;
extern QString &ChartFile;
extern float &ChartWidth;
extern float &ChartRefX;
extern float &ChartRefY;

// The one state the names above refer to, for procedures that take the state as a parameter.
LandState &landState();

void resetGlobals();

}   // namespace modShoalmarkLand
