#include "plotwake/model/RadarGlobals.h"

namespace modRadar {

namespace {
RadarState g_state;
}   // namespace

decltype(RadarState::VesselMotions) &VesselMotions = g_state.VesselMotions;
decltype(RadarState::VesselPositions) &VesselPositions = g_state.VesselPositions;
decltype(RadarState::StartMotions) &StartMotions = g_state.StartMotions;
decltype(RadarState::StartPositions) &StartPositions = g_state.StartPositions;
decltype(RadarState::CollisionFlags) &CollisionFlags = g_state.CollisionFlags;
decltype(RadarState::ManeuverActive) &ManeuverActive = g_state.ManeuverActive;
decltype(RadarState::VesselCount) &VesselCount = g_state.VesselCount;
decltype(RadarState::OwnVesselIndex) &OwnVesselIndex = g_state.OwnVesselIndex;
decltype(RadarState::RangeTable) &RangeTable = g_state.RangeTable;
decltype(RadarState::RingSpacingTable) &RingSpacingTable = g_state.RingSpacingTable;
decltype(RadarState::TimeFactorTable) &TimeFactorTable = g_state.TimeFactorTable;
decltype(RadarState::PlotIntervalTable) &PlotIntervalTable = g_state.PlotIntervalTable;
decltype(RadarState::TimeFactorIndex) &TimeFactorIndex = g_state.TimeFactorIndex;
decltype(RadarState::TimeFactor) &TimeFactor = g_state.TimeFactor;
decltype(RadarState::DaysPerTick) &DaysPerTick = g_state.DaysPerTick;
decltype(RadarState::HoursPerTick) &HoursPerTick = g_state.HoursPerTick;
decltype(RadarState::SimClock) &SimClock = g_state.SimClock;
decltype(RadarState::PlotOn) &PlotOn = g_state.PlotOn;
decltype(RadarState::PlotFrequencyIndex) &PlotFrequencyIndex = g_state.PlotFrequencyIndex;
decltype(RadarState::TimeSinceLastPlot) &TimeSinceLastPlot = g_state.TimeSinceLastPlot;
decltype(RadarState::PlotElapsed) &PlotElapsed = g_state.PlotElapsed;
decltype(RadarState::PlotMarkDue) &PlotMarkDue = g_state.PlotMarkDue;
decltype(RadarState::SeaState) &SeaState = g_state.SeaState;
decltype(RadarState::YawTable) &YawTable = g_state.YawTable;
decltype(RadarState::YawPeriod) &YawPeriod = g_state.YawPeriod;
decltype(RadarState::YawStep) &YawStep = g_state.YawStep;
decltype(RadarState::YawTaken) &YawTaken = g_state.YawTaken;
decltype(RadarState::RadarRange) &RadarRange = g_state.RadarRange;
decltype(RadarState::RangeIndex) &RangeIndex = g_state.RangeIndex;
decltype(RadarState::EchoWidth) &EchoWidth = g_state.EchoWidth;
decltype(RadarState::NorthUp) &NorthUp = g_state.NorthUp;
decltype(RadarState::HeadingLineOn) &HeadingLineOn = g_state.HeadingLineOn;
decltype(RadarState::RangeRingsOn) &RangeRingsOn = g_state.RangeRingsOn;
decltype(RadarState::EBLOn) &EBLOn = g_state.EBLOn;
decltype(RadarState::VRMOn) &VRMOn = g_state.VRMOn;
decltype(RadarState::EBLBearing) &EBLBearing = g_state.EBLBearing;
decltype(RadarState::VRMRange) &VRMRange = g_state.VRMRange;
decltype(RadarState::CursorMode) &CursorMode = g_state.CursorMode;
decltype(RadarState::CursorX) &CursorX = g_state.CursorX;
decltype(RadarState::CursorY) &CursorY = g_state.CursorY;
decltype(RadarState::UtilityAction) &UtilityAction = g_state.UtilityAction;
decltype(RadarState::TrueViewShown) &TrueViewShown = g_state.TrueViewShown;
decltype(RadarState::TrueViewGridOn) &TrueViewGridOn = g_state.TrueViewGridOn;
decltype(RadarState::TrueViewRange) &TrueViewRange = g_state.TrueViewRange;
decltype(RadarState::TrueViewRangeIndex) &TrueViewRangeIndex = g_state.TrueViewRangeIndex;
decltype(RadarState::TrafficSource) &TrafficSource = g_state.TrafficSource;

void resetGlobals()
{
    g_state = RadarState{};
}

void DimensionVesselTables(std::int16_t count)
{
    const auto n = static_cast<std::size_t>(count < 0 ? 0 : count) + 1;
    VesselMotions.assign(n, VesselMotion{});
    VesselPositions.assign(n, VesselPosition{});
    CollisionFlags.assign(n, 0);
    ManeuverActive.assign(n, ManeuverUnderWay{});
}

}   // namespace modRadar
