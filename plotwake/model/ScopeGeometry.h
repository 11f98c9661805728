#pragma once
// The scope's geometry on the picture it is given: its scale round the own ship, the range
// rings, the bearing scale with its figures' places, the EBL, the VRM circle and the cursor
// cross. The figures are drawn on a canvas, the lines, circle and labels over it are placed
// through ScopeOverlays.h. The rules behind them are in ScopeMath.h; the procedure group calls
// these with its globals and the radar window's picture (plotwake/modRadar.h).

#include "plotwake/model/ScopeOverlays.h"

#include "common/VesselRecords.h"

#include <QString>

namespace platform {
class Canvas;
}

namespace modRadar {

// How the picture is presented: north-up or heads-up, bearings "RELATIVE" or "COURSE".
struct Presentation {
    bool northUp = false;
    QString bearingMode;
};

// Makes a canvas the scope's picture: black, and drawn on persistently, so that a refresh of it
// shows the drawing again.
void SetUpScopePicture(platform::Canvas &picture);

// The scale in nm round the own ship: the range circle fills the width, with 0.1 of the range
// above it and 0.13 below; north at the top, never turned.
void SetRadarScale(platform::Canvas &picture, const VesselPosition &own, float range);
// The green rings a spacing apart inside the range, and the ring readout ("RR  2").
void DrawRangeRings(platform::Canvas &picture, ScopeOverlays &overlays, const VesselPosition &own, float range,
                    float spacing);
// The bearing scale round the scope (ticks every 5 and 45 degrees, or a dot a degree in a
// heads-up picture of true bearings) and the four bearing figures at its cardinal points.
void DrawBearingScale(platform::Canvas &picture, ScopeOverlays &overlays, const VesselPosition &centre, float radius,
                      const Presentation &presentation);
// The EBL from the own ship to the range at a screen bearing, and its readout in the bearings
// of the presentation ("EBL 045 RELATIVE").
void UpdateEBL(ScopeOverlays &overlays, const VesselPosition &own, float ownCourse, float eblBearing, float range,
               const Presentation &presentation);
// The VRM circle round the own ship, while it is shown.
void PlaceVRMShape(ScopeOverlays &overlays, const VesselPosition &own, float vrmRange);
// The cursor cross on a point, 5 % of the range each way.
void PositionCursorLines(ScopeOverlays &overlays, double cursorX, double cursorY, float range);

}   // namespace modRadar
