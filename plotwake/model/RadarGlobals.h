#pragma once
// The global state of the plotting simulator, shared by its procedures and windows. Every
// global is a field of RadarState with its start value written there once; the names below
// refer to the fields of the one state, so code reads and writes them as plain globals.
// resetGlobals puts them all back (tests call it). The bearing mode is the shared geometry's
// (modShoalmarkCommon::BearingMode).
//
// The start values are those the program has once start-up has finished, except where start-up
// reaches them by a toggle (plotting, EBL and VRM are switched on by pressing their buttons,
// so they start off).

#include "plotwake/model/RadarTables.h"
#include "plotwake/model/YawTable.h"

#include "common/VesselRecords.h"

#include <array>
#include <cstdint>
#include <vector>

namespace modRadar {

// What the orders of the manoeuvre window have left to do for one vessel: its speed step and its
// turn step each run until they arrive, whatever the other step or another vessel does.
struct ManeuverUnderWay {
    bool speed = false;
    bool turn = false;
};

struct RadarState {
    // --- the vessel tables: elements 0 to VesselCount (the last one a spare)
    std::vector<VesselMotion> VesselMotions;
    std::vector<VesselPosition> VesselPositions;
    std::vector<VesselMotion> StartMotions;   // taken when an exercise starts
    std::vector<VesselPosition> StartPositions;
    std::vector<std::int16_t> CollisionFlags;       // per target: its collision was announced
    std::vector<ManeuverUnderWay> ManeuverActive;   // per vessel: the steps its orders still need
    std::int16_t VesselCount = 0;                   // own ship included, at most 6
    std::int16_t OwnVesselIndex = 0;

    // --- the start-up tables
    std::array<float, 10> RangeTable = RangeTableValues;
    std::array<float, 10> RingSpacingTable = RingSpacingTableValues;
    std::array<std::int16_t, 8> TimeFactorTable = TimeFactorTableValues;
    std::array<double, 5> PlotIntervalTable = PlotIntervalTableValues;

    // --- time
    std::int16_t TimeFactorIndex = StartTimeFactorIndex;
    std::int16_t TimeFactor = TimeFactorTableValues[StartTimeFactorIndex];
    double DaysPerTick = TickLengthOf(SimTimerInterval, TimeFactorTableValues[StartTimeFactorIndex]).days;
    double HoursPerTick = TickLengthOf(SimTimerInterval, TimeFactorTableValues[StartTimeFactorIndex]).hours;
    double SimClock = 0.5;   // simulated time of day, days (12:00:00)

    // --- plotting
    bool PlotOn = false;                   // on once the default demo pressed Plot
    std::int16_t PlotFrequencyIndex = 0;   // continuous, 3, 6, 12 minutes
    double TimeSinceLastPlot = 0.0;        // days
    double PlotElapsed = 0.0;              // days since plotting started
    bool PlotMarkDue = false;              // a plot mark at the next refresh, whatever the interval

    // --- manoeuvres and the sea
    std::int16_t SeaState = 0;    // 0 calm, 1 moderate, 2 heavy
    YawValues YawTable;           // from "Yaw.txt"
    std::int16_t YawPeriod = 0;   // rows per column of YawTable
    std::int16_t YawStep = 0;     // row used by the last tick; never reset
    HeadingYaw YawTaken;          // the yaw on a heading not yet given back

    // --- the scope
    float RadarRange = RangeTableValues[StartRangeIndex];   // nm
    std::int16_t RangeIndex = StartRangeIndex;
    std::int16_t EchoWidth = 2;   // pixels, by range
    bool NorthUp = false;         // heads-up
    bool HeadingLineOn = true;
    bool RangeRingsOn = true;
    bool EBLOn = false;
    bool VRMOn = false;
    float EBLBearing = 0.0f;          // screen bearing, degrees
    float VRMRange = 0.0f;            // nm
    std::int16_t CursorMode = 0;      // 1 cursor mode, 0 keys mode
    double CursorX = 0.0;             // nm east
    double CursorY = 0.0;             // nm north
    std::int16_t UtilityAction = 0;   // the held EBL or VRM button: 0 none, 2 VRM, 3 EBL

    // --- the true-motion view
    bool TrueViewShown = false;
    bool TrueViewGridOn = false;
    float TrueViewRange = RangeTableValues[StartRangeIndex];   // nm
    std::int16_t TrueViewRangeIndex = StartRangeIndex;

    // --- the traffic running: 0 demonstration, 1 typed-in targets, 2 random
    std::int16_t TrafficSource = 0;
};

extern std::vector<VesselMotion> &VesselMotions;
extern std::vector<VesselPosition> &VesselPositions;
extern std::vector<VesselMotion> &StartMotions;
extern std::vector<VesselPosition> &StartPositions;
extern std::vector<std::int16_t> &CollisionFlags;
extern std::vector<ManeuverUnderWay> &ManeuverActive;
extern std::int16_t &VesselCount;
extern std::int16_t &OwnVesselIndex;

extern std::array<float, 10> &RangeTable;
extern std::array<float, 10> &RingSpacingTable;
extern std::array<std::int16_t, 8> &TimeFactorTable;
extern std::array<double, 5> &PlotIntervalTable;

extern std::int16_t &TimeFactorIndex;
extern std::int16_t &TimeFactor;
extern double &DaysPerTick;
extern double &HoursPerTick;
extern double &SimClock;

extern bool &PlotOn;
extern std::int16_t &PlotFrequencyIndex;
extern double &TimeSinceLastPlot;
extern double &PlotElapsed;
extern bool &PlotMarkDue;

extern std::int16_t &SeaState;
extern YawValues &YawTable;
extern std::int16_t &YawPeriod;
extern std::int16_t &YawStep;
extern HeadingYaw &YawTaken;

extern float &RadarRange;
extern std::int16_t &RangeIndex;
extern std::int16_t &EchoWidth;
extern bool &NorthUp;
extern bool &HeadingLineOn;
extern bool &RangeRingsOn;
extern bool &EBLOn;
extern bool &VRMOn;
extern float &EBLBearing;
extern float &VRMRange;
extern std::int16_t &CursorMode;
extern double &CursorX;
extern double &CursorY;
extern std::int16_t &UtilityAction;

extern bool &TrueViewShown;
extern bool &TrueViewGridOn;
extern float &TrueViewRange;
extern std::int16_t &TrueViewRangeIndex;

extern std::int16_t &TrafficSource;

void resetGlobals();

// Re-creates the tables for a number of vessels: elements 0 to count (one spare), every field
// zero, no order under way; the start copies are left as they were.
void DimensionVesselTables(std::int16_t count);

}   // namespace modRadar
