#include "plotwake/model/RadarPicture.h"

#include "plotwake/model/PlotMotion.h"
#include "plotwake/model/ScopeMath.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/WholeNumber.h"

#include <QImage>

using platform::Canvas;
namespace colour = platform::colour;

namespace modRadar {

namespace {

constexpr platform::ColourValue PlotGrey = 0x808080;
constexpr platform::ColourValue TrackGrey = 0xC0C0C0;

const VesselMotion &ownMotion(const ScopeVessels &vessels)
{
    return vessels.motions[static_cast<std::size_t>(vessels.own)];
}

QString figure(int degrees)
{
    return modShoalmarkCommon::AngleText(degrees);
}

// Puts the plot marks of an earlier picture of the same size back: its grey pixels, one by one,
// over the background painted since. Nothing else on the scope is that grey.
void restorePlotMarks(Canvas &p, const QImage &before)
{
    if (before.size() != p.size())
        return;
    const int width = p.drawWidth();
    p.setDrawWidth(1);
    for (int y = 0; y < before.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            if (platform::fromQRgb(row[x]) != PlotGrey)
                continue;
            const QPointF at = p.pixelCentre(QPoint(x, y));
            if (p.colourAt(at.x(), at.y()) != PlotGrey)
                p.drawPoint(at.x(), at.y(), PlotGrey);
        }
    }
    p.setDrawWidth(width);
}

}   // namespace

VesselPosition ScopeVessels::ownPosition() const
{
    if (count < 1 || own < 0 || static_cast<std::size_t>(own) >= positions.size())
        return {};
    return positions[static_cast<std::size_t>(own)];
}

void DrawRadarScreen(RadarScope &scope, const VesselPosition &ownPosition, PlotMarks marks)
{
    Canvas &p = scope.picture;
    ScopeOverlays &o = scope.overlays;
    const ScopeSettings &s = scope.settings;
    const float r = s.range;
    const QImage before = marks == PlotMarks::Keep ? p.persistentImage() : QImage();
    SetRadarScale(p, scope.vessels.ownPosition(), r);
    const double top = p.scaleTop(), left = p.scaleLeft();

    o.placeLabel(ScopeLabel::CRTEBL, left + 0.02 * r, top - 2 * r);
    o.placeLabel(ScopeLabel::CRTVRM, left + 0.02 * r, top - 2.1 * r);
    o.placeLabel(ScopeLabel::Plot, left + 1.5 * r, top - 0.01 * r);
    o.placeLabel(ScopeLabel::PlotTime, left + 1.5 * r, top - 0.01 * r - o.labelSize(ScopeLabel::Plot).height());
    o.placeLabel(ScopeLabel::Range, left + 1.5 * r, top - 2 * r);
    o.placeLabel(ScopeLabel::Bearing, left + 1.5 * r, top - 2.1 * r);
    o.placeLabel(ScopeLabel::VesselData, left + 0.33 * r, top - 2.07 * r);
    o.placeLabel(ScopeLabel::Mode, left + 0.02 * r, top - 0.01 * r);
    o.placeLabel(ScopeLabel::CRTRange, left + 0.02 * r, top - 0.01 * r - o.labelSize(ScopeLabel::Mode).height());
    o.placeLabel(ScopeLabel::RR, left + 0.02 * r, top - 0.01 * r - 2 * o.labelSize(ScopeLabel::Mode).height());

    // The filled disc covers whatever was drawn inside the scope before.
    p.setFillColour(colour::Black);
    p.setFillStyle(platform::FillStyle::Solid);
    p.setDrawWidth(1);
    p.setDrawStyle(platform::DrawStyle::Solid);
    p.drawCircle(ownPosition.Lon, ownPosition.Lat, r, colour::Green);

    if (s.rangeRingsOn)
        DrawRangeRings(p, o, scope.vessels.ownPosition(), r, s.ringSpacing);
    DrawBearingScale(p, o, ownPosition, r, s.presentation);
    if (marks == PlotMarks::Keep)
        restorePlotMarks(p, before);

    ScopeMemory &m = scope.memory;
    m.cursorX = platform::roundHalfEven(ownPosition.Lon);
    m.cursorY = platform::roundHalfEven(ownPosition.Lat);

    m.echoWidth = EchoWidthFor(r);
    p.setDrawWidth(m.echoWidth);
    for (std::int16_t i = 0; i < scope.vessels.count && i <= 5; ++i)
        o.setEchoWidth(i, m.echoWidth);

    const QString &mode = s.presentation.bearingMode;
    const bool northUp = s.presentation.northUp;
    if (FixedBearingFigures(mode, northUp)) {
        o.setLabelText(ScopeLabel::Figure000, QStringLiteral("000"));
        o.setLabelText(ScopeLabel::Figure090, QStringLiteral("090"));
        o.setLabelText(ScopeLabel::Figure180, QStringLiteral("180"));
        o.setLabelText(ScopeLabel::Figure270, QStringLiteral("270"));
    }
    o.setLabelText(ScopeLabel::Mode, (northUp ? QStringLiteral("North-up ") : QStringLiteral("Heads-up ")) + mode);
    if (s.vrmOn)
        PlaceVRMShape(o, scope.vessels.ownPosition(), s.vrmRange);
    // The marks painted over come back at the next refresh, one at every echo.
    if (marks == PlotMarks::PaintOver)
        m.plotMarkDue = true;
    o.backgroundPainted();
}

void RefreshRadarPicture(RadarScope &scope, const TrueViewPicture *trueView, const RefreshHooks &hooks,
                         const std::optional<VesselPosition> &ownAtLastTick)
{
    const ScopeVessels &vessels = scope.vessels;
    SetRadarScale(scope.picture, vessels.ownPosition(), scope.settings.range);
    for (std::int16_t i = 0; i < vessels.count; ++i) {
        const VesselPosition &pos = vessels.positions[static_cast<std::size_t>(i)];
        if (trueView) {
            const QSizeF size = trueView->letters.letterSize(i);
            trueView->letters.placeLetter(i, pos.Lon - size.width() / 2, pos.Lat + size.height() / 2);
            trueView->plan.drawPoint(pos.Lon, pos.Lat, TrackGrey);
        }
        if (i == vessels.own) {
            scope.overlays.placeLetter(i, pos.Lon, pos.Lat);
            continue;
        }
        const VesselPosition before = pos;
        if (hooks.stepTarget)
            hooks.stepTarget(i);
        std::optional<double> closest;
        if (ownAtLastTick)
            closest = ClosestApproachDuringTick(*ownAtLastTick, vessels.ownPosition(), before, pos);
        UpdateVesselEcho(scope, i, hooks.beep, closest);
    }
    scope.memory.plotMarkDue = false;
    if (vessels.count < 1)
        return;

    ScopeOverlays &o = scope.overlays;
    const VesselPosition own = vessels.ownPosition();
    const float r = scope.settings.range;
    const float course = ownMotion(vessels).ActualCourse;
    const bool northUp = scope.settings.presentation.northUp;
    // Placed also while it is off, so that switching it on shows the heading of now.
    if (!northUp) {
        o.placeLine(ScopeLine::SHL, own.Lon, own.Lat, own.Lon, own.Lat + r);
    } else {
        VesselPosition end;
        modShoalmarkCommon::VectorEndPoint(own, end, course, r);
        o.placeLine(ScopeLine::SHL, own.Lon, own.Lat, end.Lon, end.Lat);
    }

    if (const auto figures = FollowingBearingFigures(scope.settings.presentation.bearingMode, northUp, course)) {
        o.setLabelText(ScopeLabel::Figure000, figure((*figures)[0]));
        o.setLabelText(ScopeLabel::Figure090, figure((*figures)[1]));
        o.setLabelText(ScopeLabel::Figure180, figure((*figures)[2]));
        o.setLabelText(ScopeLabel::Figure270, figure((*figures)[3]));
    }
}

void UpdateVesselEcho(RadarScope &scope, std::int16_t index, const std::function<void()> &beep,
                      std::optional<double> closestSinceLastTick)
{
    const ScopeVessels &vessels = scope.vessels;
    ScopeMemory &m = scope.memory;
    const auto i = static_cast<std::size_t>(index);
    const VesselPosition own = vessels.ownPosition();
    float b = 0;
    double d = 0;
    modShoalmarkCommon::GetVector(own, vessels.positions[i], b, d);

    const float r = scope.settings.range;
    if (m.collisionFlags.size() <= i)
        m.collisionFlags.resize(i + 1, 0);
    // A target that passed through the own ship between two ticks collided as surely as one that
    // lies on it at a tick.
    if (closestSinceLastTick.value_or(d) < CollisionDistance) {
        // One announcement at a time: a redraw that runs while the message is open leaves the
        // target to the next refresh.
        if (m.collisionFlags[i] == 0 && !m.collisionMessageOpen) {
            if (beep)
                beep();
            for (const Segment &s : BurstSegments(own, r))
                scope.picture.drawLine(s.from.Lon, s.from.Lat, s.to.Lon, s.to.Lat, colour::Green);
            // Marked before the message, so that nothing drawn meanwhile announces it again.
            m.collisionFlags[i] = -1;
            m.collisionMessageOpen = true;
            struct Close {
                bool &open;
                ~Close() { open = false; }
            } close{m.collisionMessageOpen};
            platform::msgBox(QStringLiteral("COLLISION!"), platform::MsgButtons::OK);
            DrawRadarScreen(scope, own);
        }
    } else {
        m.collisionFlags[i] = 0;
    }

    ScopeOverlays &o = scope.overlays;
    const std::optional<EchoPlacement> echo =
        PlaceEcho(own, vessels.positions[i], b, d, ownMotion(vessels).ActualCourse, scope.settings.presentation.northUp,
                  r, vessels.motions[i].VesselType);
    if (echo) {
        o.showEcho(index, echo->end1.Lon, echo->end1.Lat, echo->end2.Lon, echo->end2.Lat);
        o.placeLetter(index, echo->centre.Lon, echo->centre.Lat);
        if (scope.plot.on && (scope.plot.intervalDue || m.plotMarkDue))
            scope.picture.drawLine(echo->end1.Lon, echo->end1.Lat, echo->end2.Lon, echo->end2.Lat, PlotGrey);
    } else {
        o.hideEcho(index);
        o.showLetter(index, false);
    }
}

void ShowVesselLabels(ScopeOverlays &overlays, std::int16_t vesselCount, std::int16_t ownIndex, bool show)
{
    for (std::int16_t i = 0; i < vesselCount && i <= 5; ++i)
        if (overlays.echoShown(i) || i == ownIndex)
            overlays.showLetter(i, show);
}

}   // namespace modRadar
