#include "shoalmark/model/LandGlobals.h"

#include "shoalmark/model/LandReadouts.h"
#include "shoalmark/model/SweepTable.h"

namespace modShoalmarkLand {

namespace {
LandState g_state;
LandReadouts *g_readouts = nullptr;
}   // namespace

decltype(LandState::Vessels) &Vessels = g_state.Vessels;
decltype(LandState::OwnVesselIndex) &OwnVesselIndex = g_state.OwnVesselIndex;
decltype(LandState::OwnVessel) &OwnVessel = g_state.OwnVessel;
decltype(LandState::RangeScales) &RangeScales = g_state.RangeScales;
decltype(LandState::CurrentRange) &CurrentRange = g_state.CurrentRange;
decltype(LandState::RangeChanged) &RangeChanged = g_state.RangeChanged;
decltype(LandState::ViewMode) &ViewMode = g_state.ViewMode;
decltype(LandState::HeadingMode) &HeadingMode = g_state.HeadingMode;
decltype(LandState::CourseUpReference) &CourseUpReference = g_state.CourseUpReference;
decltype(LandState::TimeFactor) &TimeFactor = g_state.TimeFactor;
decltype(LandState::TickFactor) &TickFactor = g_state.TickFactor;
decltype(LandState::ScenarioClock) &ScenarioClock = g_state.ScenarioClock;
decltype(LandState::PlotClock) &PlotClock = g_state.PlotClock;
decltype(LandState::PausedTotal) &PausedTotal = g_state.PausedTotal;
decltype(LandState::Paused) &Paused = g_state.Paused;
decltype(LandState::LastPlotTime) &LastPlotTime = g_state.LastPlotTime;
decltype(LandState::PlotOn) &PlotOn = g_state.PlotOn;
decltype(LandState::PlotInterval) &PlotInterval = g_state.PlotInterval;
decltype(LandState::RangeRingsOn) &RangeRingsOn = g_state.RangeRingsOn;
decltype(LandState::HeadingLineOn) &HeadingLineOn = g_state.HeadingLineOn;
decltype(LandState::VRMOn) &VRMOn = g_state.VRMOn;
decltype(LandState::VRM) &VRM = g_state.VRM;
decltype(LandState::EBLOn) &EBLOn = g_state.EBLOn;
decltype(LandState::EBLRelative) &EBLRelative = g_state.EBLRelative;
decltype(LandState::EBLAngle) &EBLAngle = g_state.EBLAngle;
decltype(LandState::IdentifyRequest) &IdentifyRequest = g_state.IdentifyRequest;
decltype(LandState::ChartScanOn) &ChartScanOn = g_state.ChartScanOn;
decltype(LandState::TideLow) &TideLow = g_state.TideLow;
decltype(LandState::RadarScale) &RadarScale = g_state.RadarScale;
decltype(LandState::SweepStep) &SweepStep = g_state.SweepStep;
decltype(LandState::BlipExtent) &BlipExtent = g_state.BlipExtent;
decltype(LandState::BlipWidth) &BlipWidth = g_state.BlipWidth;
decltype(LandState::BlipChartScale) &BlipChartScale = g_state.BlipChartScale;
decltype(LandState::HelpFile) &HelpFile = g_state.HelpFile;
decltype(LandState::ScenarioFile) &ScenarioFile = g_state.ScenarioFile;
decltype(LandState::ChartFile) &ChartFile = g_state.ChartFile;
decltype(LandState::ChartWidth) &ChartWidth = g_state.ChartWidth;
decltype(LandState::ChartRefX) &ChartRefX = g_state.ChartRefX;
decltype(LandState::ChartRefY) &ChartRefY = g_state.ChartRefY;

LandState &landState()
{
    return g_state;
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
    // The pointers into the collections go first, then the collections with everything else.
    g_state.OwnVessel = nullptr;
    g_state.CurrentRange = nullptr;
    g_state = LandState{};
    SweepTable.clear();
    SweepTableStep = 0.0;
}

}   // namespace modShoalmarkLand
