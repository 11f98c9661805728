#include "plotwake/model/ScopeGeometry.h"

#include "plotwake/model/ScopeMath.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/NumberText.h"

using platform::Canvas;
namespace colour = platform::colour;

namespace modRadar {

void SetUpScopePicture(Canvas &picture)
{
    picture.setBackColour(colour::Black);
    picture.setForeColour(colour::Green);
    picture.setAutoRedraw(true);
}

void SetRadarScale(Canvas &picture, const VesselPosition &own, float range)
{
    const float r = range;
    picture.setScale(own.Lon - r, own.Lat + 1.1 * r, static_cast<float>(2 * r), -2.23 * r);
}

void DrawRangeRings(Canvas &picture, ScopeOverlays &overlays, const VesselPosition &own, float range, float spacing)
{
    picture.setFillStyle(platform::FillStyle::Transparent);
    for (float r : RingRadii(range, spacing))
        picture.drawCircle(own.Lon, own.Lat, r, colour::Green);
    picture.setFillStyle(platform::FillStyle::Solid);
    overlays.setLabelText(ScopeLabel::RR, QStringLiteral("RR ") + platform::signPositionText(spacing));
}

void DrawBearingScale(Canvas &picture, ScopeOverlays &overlays, const VesselPosition &centre, float r,
                      const Presentation &presentation)
{
    picture.setDrawWidth(1);
    const bool ticks = BearingScaleHasTicks(presentation.bearingMode, presentation.northUp);
    VesselPosition outer, inner;
    for (int a = 1; a <= 360; ++a) {
        const auto bearing = static_cast<float>(a);
        const BearingMark mark = BearingMarkOf(a, ticks);
        modShoalmarkCommon::VectorEndPoint(centre, outer, bearing, r);
        modShoalmarkCommon::VectorEndPoint(centre, inner, bearing, mark.inner * r);
        if (mark.line)
            picture.drawLine(inner.Lon, inner.Lat, outer.Lon, outer.Lat, colour::Green);
        else
            picture.drawPoint(inner.Lon, inner.Lat, colour::Green);
        switch (a) {
        case 360: {
            const QSizeF size = overlays.labelSize(ScopeLabel::Figure000);
            overlays.placeLabel(ScopeLabel::Figure000, outer.Lon - size.width() / 2, outer.Lat + size.height());
            break;
        }
        case 90: {
            const QSizeF size = overlays.labelSize(ScopeLabel::Figure090);
            overlays.placeLabel(ScopeLabel::Figure090, inner.Lon - size.width(), outer.Lat + size.height() / 2);
            break;
        }
        case 180: {
            const QSizeF size = overlays.labelSize(ScopeLabel::Figure180);
            overlays.placeLabel(ScopeLabel::Figure180, outer.Lon - size.width() / 2, outer.Lat);
            break;
        }
        case 270: {
            const QSizeF size = overlays.labelSize(ScopeLabel::Figure270);
            overlays.placeLabel(ScopeLabel::Figure270, inner.Lon, outer.Lat + size.height() / 2);
            break;
        }
        default: break;
        }
    }
}

void UpdateEBL(ScopeOverlays &overlays, const VesselPosition &own, float ownCourse, float eblBearing, float range,
               const Presentation &presentation)
{
    VesselPosition end;
    modShoalmarkCommon::VectorEndPoint(own, end, eblBearing, range);
    overlays.placeLine(ScopeLine::EBL, own.Lon, own.Lat, end.Lon, end.Lat);

    const QString &mode = presentation.bearingMode;
    const int b = EBLReadoutBearing(eblBearing, ownCourse, mode, presentation.northUp);
    overlays.setLabelText(ScopeLabel::CRTEBL, QStringLiteral("EBL ") + modShoalmarkCommon::AngleText(b) + u' ' + mode);
}

void PlaceVRMShape(ScopeOverlays &overlays, const VesselPosition &own, float vrmRange)
{
    if (!overlays.vrmShown())
        return;
    overlays.placeVRM(own.Lon - vrmRange, own.Lat + vrmRange, 2 * vrmRange, 2 * vrmRange);
}

void PositionCursorLines(ScopeOverlays &overlays, double cursorX, double cursorY, float range)
{
    const double h = 0.05 * range;
    overlays.placeLine(ScopeLine::HCursor, cursorX - h, cursorY, cursorX + h, cursorY);
    overlays.placeLine(ScopeLine::VCursor, cursorX, cursorY - h, cursorX, cursorY + h);
}

}   // namespace modRadar
