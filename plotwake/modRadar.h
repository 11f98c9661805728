#pragma once
// The plotting simulator's procedures: start-up, the time factor, the yaw table, the motion
// steps that write the manoeuvre window's readouts, the start state, the demonstrations, the
// start of an exercise, and the radar picture. The global state is in
// plotwake/model/RadarGlobals.h, the steps without readouts in plotwake/model/PlotMotion.h.

#include "plotwake/model/PlotMotion.h"
#include "plotwake/model/RadarGlobals.h"
#include "plotwake/model/RadarPicture.h"
#include "plotwake/model/ScopeMath.h"
#include "plotwake/model/TrueViewPicture.h"

#include "common/VesselRecords.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace modRadar {

// Program entry: returns once the main window shows with the default demonstration running.
void Main();
// The start-up tables, the yaw table, the demonstration list, the windows and the vessel labels.
void InitRadarTables();

// Reads "Yaw.txt" into YawTable and YawPeriod. Any fault shows its description (critical icon,
// title "LoadYaw") and ends the program.
void LoadYawTable();

// Sets the time factor of an index (0 to 6) of TimeFactorTable, the tick's length and the
// time-factor menu and list.
void SetTimeFactor(std::int16_t index);

// One speed step and one turn step of a vessel of the tables toward its ordered speed and
// course. Each ends that vessel's order of its own kind when it arrives (or finds nothing left
// to do) and touches no other; the manoeuvre window's readouts are written only while the window
// is the vessel's.
void ChangeVesselSpeed(std::int16_t vessel);
void TurnVessel(std::int16_t vessel);
// A vessel's steps of one tick: the speed step while its speed order is under way, then the turn
// step while its course order is. True when the course order ended on this tick: the vessel then
// steers its ordered course.
bool StepManeuver(std::int16_t vessel);
// The own ship's speed and course on the radar window.
void ShowVesselData();

// The start state of the exercise: taken by each exercise source, put back by Repeat.
void SaveStartState();
void RestoreStartState();

// Opens a help file of the documentation folder through the support library, at a topic when
// one is given; no test of its existence, and the result is not used.
void OpenHelp(const QString &file, const QString &topic = QString());

// Loads "Default.dem" and runs it at x30 with plotting on.
void RunDefaultDemo();

// --- starting an exercise (ExerciseStart.cpp)
// The range a start puts on the scope: the 12 nm start range, or the range in use (random traffic
// and Repeat keep it).
enum class StartRange { Start, InUse };
// A new exercise: its vessels where they start, the own ship first (one to six), and how its
// source starts it.
struct NewExercise {
    std::vector<VesselMotion> motions;
    std::vector<VesselPosition> positions;
    StartRange range = StartRange::Start;
    QString description;            // a demonstration's; empty for typed-in and random traffic
    std::optional<QString> title;   // the radar window's caption: a demonstration's title; none
                                    // gives the window's own caption
};
// Puts a new exercise into the tables and runs it from 12:00:00, a pause ended: the own ship at
// index 0, no order under way, the start state taken, the echo lines and true-view letters of the
// vessels in use and no identification letters, the range, the cursor on the own ship, the true
// view's tracks cleared, the picture drawn, the clocks and readouts of the new exercise.
void StartExercise(const NewExercise &exercise);
// Starts the exercise that runs again from its start state on the range in use, the same way; a
// pause stays a pause.
void RepeatExercise();

// Loads a demonstration from the program folder: 0 once it is running from 12:00:00, else the
// number of the error that stopped it, after its message (exclamation icon, title
// "LoadDemo"); a failed load leaves the exercise as it was.
std::int16_t LoadDemo(const QString &fileName);
// Lists every demonstration of the program folder by title in the demo list.
void LoadDemoList();

// The own ship's position; the origin while no exercise is loaded.
VesselPosition OwnPosition();

// --- the radar picture (RadarPicture.cpp): the model's drawing (plotwake/model/RadarPicture.h)
// on the radar window's scope and the true view, with the globals.
// Paints the scope background anew round the own position (see PlotMarks).
void DrawRadarScreen(const VesselPosition &ownPosition, PlotMarks marks = PlotMarks::PaintOver);
// Whether a refresh steps and moves the targets: on the tick, while the timer runs; never for
// a redraw after a load or a change of the view.
enum class TargetSteps { WhileRunning, Never };
// Moves the targets (see TargetSteps), places their echoes and labels, makes the plot marks and
// draws the heading line. The tick gives where the own ship was at the last tick, so that the
// collision test sees each target's whole track since then.
void RefreshRadarPicture(TargetSteps steps = TargetSteps::WhileRunning,
                         const std::optional<VesselPosition> &ownAtLastTick = std::nullopt);
// Whether the collision message is open; ticks that fall due meanwhile are dropped.
bool CollisionMessageOpen();
// Shows or hides the identification letters of the vessels on the scope.
void ShowVesselLabels(bool show);

// --- the scope's geometry (ScopeGeometry.cpp), drawn by plotwake/model/ScopeGeometry.h
void SetRadarScale();
// One step down or up the range table, with the range menu's check mark, the redrawn scope and
// the range and VRM readouts; nothing at either end. A step down pulls the VRM in to the range.
void RangeDown();
void RangeUp();
// Sets the range without touching the range index or menu (its callers do).
void SetRange(float range);
// A new exercise's range: the start range on the scope and in the true view, with the range
// menu's check mark and the vessel menus.
void SetStartRange();
void UpdateEBL();
void PlaceVRMShape();
void PositionCursorLines();
// The plot interval (0 continuous, 3, 6, 12 minutes), its menu check mark and readout.
void SetPlotFrequency(std::int16_t index);
// Enables the vessel buttons and menu items of the vessels in the exercise, disables the rest,
// and colours the buttons and the true view's letters (the own ship's button blue).
void UpdateVesselMenus();

// --- the true-motion view (TrueView.cpp), drawn by plotwake/model/TrueViewPicture.h
// Clears the true view and centres its scale on the own ship's present position; the grid when
// it is on.
void SetTrueViewScale();
// The grey grid over the whole true view and the grid caption.
void DrawTrueViewGrid();
// Clears the true view's tracks for a new start; the grid, when on, is drawn again.
void ClearTrueViewTracks();
// Shows or hides the true view. Shown, it sits in the main window's bottom-right corner, owned
// by the main window, and is drawn at once without moving any vessel; a pause stays a pause.
void ShowTrueView();
// The owner the true view had before the main window last took it (nullptr: none); given back
// while the vessel panel's window is open and when the true view hides.
extern QPointer<QWidget> TrueViewOwner;

}   // namespace modRadar
