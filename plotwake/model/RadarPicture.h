#pragma once
// The radar picture of the plotting simulator, without any window: the scope's background (the
// black disc, rings and bearing scale) and the places of its readouts, the echoes with their
// letters and plot marks, the collision test with its burst, the heading line, the bearing
// figures, and the true view's tracks. It draws on the canvases it is given and moves the
// controls over them through ScopeOverlays.h; the procedure group gives it the radar window's
// and its globals (plotwake/modRadar.h), tests and benchmarks a canvas and stand-ins.
//
//   RadarScope scope = ScopeOfGlobals(picture, overlays, messageOpen);   // ScopeGlobals.h
//   DrawRadarScreen(scope, scope.vessels.ownPosition());
//   RefreshRadarPicture(scope, nullptr, RefreshHooks{});   // no true view, no steps, no beep

#include "plotwake/model/ScopeGeometry.h"
#include "plotwake/model/ScopeOverlays.h"
#include "plotwake/model/TrueViewPicture.h"

#include "common/VesselRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Canvas;
}

namespace modRadar {

// The vessels as the picture reads them: the tables (elements 0 to count - 1 in use) and the
// own ship's index. The tables stay the caller's, so a target's step is seen at once.
struct ScopeVessels {
    const std::vector<VesselMotion> &motions;
    const std::vector<VesselPosition> &positions;
    std::int16_t count = 0;
    std::int16_t own = 0;

    // The own ship's position; the origin while no exercise is loaded.
    VesselPosition ownPosition() const;
};

// The range and the controls the scope is drawn with.
struct ScopeSettings {
    float range = 12.0f;        // nm
    float ringSpacing = 2.0f;   // nm, of the range in use
    bool rangeRingsOn = true;
    Presentation presentation;
    bool vrmOn = false;
    float vrmRange = 0.0f;   // nm
};

// Plotting on or off, and whether its interval has passed since the last mark.
struct ScopePlot {
    bool on = false;
    bool intervalDue = false;
};

// Where the drawing keeps what it leaves for the drawings after it, bound by the caller to
// where that lives (the procedure group: its globals).
struct ScopeMemory {
    std::int16_t &echoWidth;   // pixels, by range
    double &cursorX;           // the cursor, put back on the own ship
    double &cursorY;
    bool &plotMarkDue;                           // the next refresh marks every echo
    std::vector<std::int16_t> &collisionFlags;   // per target: its collision was announced
    bool &collisionMessageOpen;                  // "COLLISION!" is shown now
};

// One scope as its drawing sees it.
struct RadarScope {
    platform::Canvas &picture;
    ScopeOverlays &overlays;
    ScopeVessels vessels;
    ScopeSettings settings;
    ScopePlot plot;
    ScopeMemory memory;
};

// What a refresh asks of the program round the picture: one tick's steps of a target (the
// program's, which write the manoeuvre window's readouts; none: the targets stay where they
// are), and the desktop's beep for a collision (none: silent).
struct RefreshHooks {
    std::function<void(std::int16_t vessel)> stepTarget;
    std::function<void()> beep;
};

// Paints the scope background anew round the own position and places its readouts. The plot
// marks are painted over, and the next refresh makes one at every echo; a redraw that keeps the
// scale and the orientation (rings, bearings) may keep them instead, where they were.
enum class PlotMarks { PaintOver, Keep };
void DrawRadarScreen(RadarScope &scope, const VesselPosition &ownPosition, PlotMarks marks = PlotMarks::PaintOver);
// Steps the targets (when the hooks do), places their echoes and letters, makes the plot marks,
// draws the true view's tracks while it is shown, and places the heading line and the bearing
// figures. Given where the own ship was at the last tick, the collision test sees each target's
// whole track since then.
void RefreshRadarPicture(RadarScope &scope, const TrueViewPicture *trueView, const RefreshHooks &hooks,
                         const std::optional<VesselPosition> &ownAtLastTick = std::nullopt);
// The collision test, echo, letter and plot mark of one target. A target that came closer than
// 0.01 nm (the nearest it came since the last tick when given, else its present distance) is
// announced once (beep, burst, "COLLISION!", the scope painted anew) until it has drawn away;
// while the message is open no other is announced.
void UpdateVesselEcho(RadarScope &scope, std::int16_t index, const std::function<void()> &beep,
                      std::optional<double> closestSinceLastTick = std::nullopt);
// Shows or hides the identification letters of the vessels on the scope and the own ship's.
void ShowVesselLabels(ScopeOverlays &overlays, std::int16_t vesselCount, std::int16_t ownIndex, bool show);

}   // namespace modRadar
