#include "shoalmark/LandGlobals.h"

#include "shoalmark/LandReadouts.h"
#include "shoalmark/SweepTable.h"

namespace modShoalmarkLand {

platform::Collection<clsVessel> Vessels;
std::int16_t OwnVesselIndex = 0;
clsVessel *OwnVessel = nullptr;
platform::Collection<clsRange> RangeScales;
clsRange *CurrentRange = nullptr;
bool RangeChanged = false;

std::int16_t ViewMode = 0;
std::int16_t HeadingMode = 0;
std::int16_t CourseUpReference = 0;
std::int16_t TimeFactor = 1;
double TickFactor = 0.0;
double ScenarioClock = 0.5;
double PlotClock = 0.0;
double PausedTotal = 0.0;
bool Paused = false;
double LastPlotTime = 0.0;

bool PlotOn = true;
std::int16_t PlotInterval = 0;
bool RangeRingsOn = true;
bool HeadingLineOn = false;
bool VRMOn = false;
float VRM = 0.0f;
bool EBLOn = false;
bool EBLRelative = false;
std::int16_t EBLAngle = 0;
bool IdentifyRequest = false;
bool ChartScanOn = false;
bool TideLow = false;
float RadarScale = 1.0f;
float SweepStep = 1.0f;

std::int16_t BlipExtent = 0;
std::int16_t BlipWidth = 0;
float BlipChartScale = 0.0f;

QString HelpFile;
QString ScenarioFile = QStringLiteral("default.tsd");
QString ChartFile;
float ChartWidth = 0.0f;
float ChartRefX = 0.0f;
float ChartRefY = 0.0f;

namespace {
LandReadouts *g_readouts = nullptr;
}

void setLandReadouts(LandReadouts *readouts)
{
    g_readouts = readouts;
}

LandReadouts *landReadouts()
{
    return g_readouts;
}

void resetGlobals()
{
    OwnVessel = nullptr;
    CurrentRange = nullptr;
    Vessels.Clear();
    OwnVesselIndex = 0;
    RangeScales.Clear();
    RangeChanged = false;
    ViewMode = 0;
    HeadingMode = 0;
    CourseUpReference = 0;
    TimeFactor = 1;
    TickFactor = 0.0;
    ScenarioClock = 0.5;
    PlotClock = 0.0;
    PausedTotal = 0.0;
    Paused = false;
    LastPlotTime = 0.0;
    PlotOn = true;
    PlotInterval = 0;
    RangeRingsOn = true;
    HeadingLineOn = false;
    VRMOn = false;
    VRM = 0.0f;
    EBLOn = false;
    EBLRelative = false;
    EBLAngle = 0;
    IdentifyRequest = false;
    ChartScanOn = false;
    TideLow = false;
    RadarScale = 1.0f;
    SweepStep = 1.0f;
    BlipExtent = 0;
    BlipWidth = 0;
    BlipChartScale = 0.0f;
    HelpFile.clear();
    ScenarioFile = QStringLiteral("default.tsd");
    ChartFile.clear();
    ChartWidth = 0.0f;
    ChartRefX = 0.0f;
    ChartRefY = 0.0f;
    SweepTable.clear();
    SweepTableStep = 0.0;
}

} // namespace modShoalmarkLand
