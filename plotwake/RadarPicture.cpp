// The radar picture: the scope background, the echoes with their plot marks, the heading line
// and the bearing figures, and the identification letters.
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/Beep.h"

#include <QImage>

using platform::DrawingSurface;
namespace colour = platform::colour;

namespace modRadar {

namespace {

constexpr platform::ColourValue PlotGrey = 0x808080;
constexpr platform::ColourValue TrackGrey = 0xC0C0C0;

// The collision message is open (see CollisionMessageOpen).
bool collisionMessageOpen = false;

frmRadar &radar() { return frmRadar::instance(); }

VesselMotion &ownMotion() { return VesselMotions[static_cast<std::size_t>(OwnVesselIndex)]; }

QString figure(int degrees)
{
    return modShoalmarkCommon::AngleText(degrees);
}

// Puts the plot marks of an earlier picture of the same size back: its grey pixels, one by one,
// over the background painted since. Nothing else on the scope is that grey.
void restorePlotMarks(DrawingSurface &p, const QImage &before)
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

} // namespace

void DrawRadarScreen(const VesselPosition &ownPosition, PlotMarks marks)
{
    frmRadar &w = radar();
    DrawingSurface *p = w.picRadarCRT;
    const float r = RadarRange;
    const QImage before = marks == PlotMarks::Keep ? p->persistentImage() : QImage();
    SetRadarScale();
    const double top = p->scaleTop(), left = p->scaleLeft();

    w.lblCRTEBL->setPosition(left + 0.02 * r, top - 2 * r);
    w.lblCRTVRM->setPosition(left + 0.02 * r, top - 2.1 * r);
    w.lblPlot->setPosition(left + 1.5 * r, top - 0.01 * r);
    w.lblPlotTime->setPosition(left + 1.5 * r, top - 0.01 * r - w.lblPlot->heightInScale());
    w.lblRange->setPosition(left + 1.5 * r, top - 2 * r);
    w.lblBearing->setPosition(left + 1.5 * r, top - 2.1 * r);
    w.lblVesselData->setPosition(left + 0.33 * r, top - 2.07 * r);
    w.lblMode->setPosition(left + 0.02 * r, top - 0.01 * r);
    w.lblCRTRange->setPosition(left + 0.02 * r, top - 0.01 * r - w.lblMode->heightInScale());
    w.lblRR->setPosition(left + 0.02 * r, top - 0.01 * r - 2 * w.lblMode->heightInScale());

    // The filled disc covers whatever was drawn inside the scope before.
    p->setFillColour(colour::Black);
    p->setFillStyle(platform::FillStyle::Solid);
    p->setDrawWidth(1);
    p->setDrawStyle(platform::DrawStyle::Solid);
    p->drawCircle(ownPosition.Lon, ownPosition.Lat, r, colour::Green);

    if (RangeRingsOn)
        DrawRangeRings();
    DrawBearingScale(*p, ownPosition, r);
    if (marks == PlotMarks::Keep)
        restorePlotMarks(*p, before);

    CursorX = platform::roundHalfEven(ownPosition.Lon);
    CursorY = platform::roundHalfEven(ownPosition.Lat);

    EchoWidth = EchoWidthFor(r);
    p->setDrawWidth(EchoWidth);
    for (int i = 0; i < VesselCount && i <= 5; ++i)
        if (w.lneVessel.isLoaded(i))
            w.lneVessel[i]->setBorderWidth(EchoWidth);

    if (FixedBearingFigures(modShoalmarkCommon::BearingMode, NorthUp)) {
        w.lbl000->setText(QStringLiteral("000"));
        w.lbl090->setText(QStringLiteral("090"));
        w.lbl180->setText(QStringLiteral("180"));
        w.lbl270->setText(QStringLiteral("270"));
    }
    w.lblMode->setText((NorthUp ? QStringLiteral("North-up ") : QStringLiteral("Heads-up "))
                       + modShoalmarkCommon::BearingMode);
    if (VRMOn)
        PlaceVRMShape();
    // The marks painted over come back at the next refresh, one at every echo.
    if (marks == PlotMarks::PaintOver)
        PlotMarkDue = true;
    w.VRMForceOn = true;
}

void RefreshRadarPicture(TargetSteps steps, const std::optional<VesselPosition> &ownAtLastTick)
{
    frmRadar &w = radar();
    SetRadarScale();
    const bool stepTargets = steps == TargetSteps::WhileRunning && frmRadarMDI::instance().simEnabled();
    for (int i = 0; i < VesselCount; ++i) {
        VesselMotion &m = VesselMotions[static_cast<std::size_t>(i)];
        VesselPosition &pos = VesselPositions[static_cast<std::size_t>(i)];
        if (TrueViewShown) {
            frmTrueView &tv = frmTrueView::instance();
            platform::SurfaceLabel *label = tv.lblVessel[i];
            label->setPosition(pos.Lon - label->widthInScale() / 2, pos.Lat + label->heightInScale() / 2);
            tv.picTrueCRT->drawPoint(pos.Lon, pos.Lat, TrackGrey);
        }
        if (i == OwnVesselIndex) {
            w.lblVessel[i]->setPosition(pos.Lon, pos.Lat);
            continue;
        }
        const VesselPosition before = pos;
        if (stepTargets) {
            StepManeuver(static_cast<std::int16_t>(i));
            AdvanceVessel(m, pos, HoursPerTick);
        }
        std::optional<double> closest;
        if (ownAtLastTick)
            closest = ClosestApproachDuringTick(*ownAtLastTick, OwnPosition(), before, pos);
        UpdateVesselEcho(static_cast<std::int16_t>(i), closest);
    }
    PlotMarkDue = false;
    if (VesselCount < 1)
        return;

    const VesselPosition own = OwnPosition();
    const float r = RadarRange;
    const float course = ownMotion().ActualCourse;
    // Placed also while it is off, so that switching it on shows the heading of now.
    if (!NorthUp) {
        w.lneSHL->setEnds(own.Lon, own.Lat, own.Lon, own.Lat + r);
    } else {
        VesselPosition end;
        modShoalmarkCommon::VectorEndPoint(own, end, course, r);
        w.lneSHL->setEnds(own.Lon, own.Lat, end.Lon, end.Lat);
    }

    if (const auto figures = FollowingBearingFigures(modShoalmarkCommon::BearingMode, NorthUp, course)) {
        w.lbl000->setText(figure((*figures)[0]));
        w.lbl090->setText(figure((*figures)[1]));
        w.lbl180->setText(figure((*figures)[2]));
        w.lbl270->setText(figure((*figures)[3]));
    }
}

bool CollisionMessageOpen()
{
    return collisionMessageOpen;
}

void UpdateVesselEcho(std::int16_t index, std::optional<double> closestSinceLastTick)
{
    frmRadar &w = radar();
    const auto i = static_cast<std::size_t>(index);
    const VesselPosition own = OwnPosition();
    float b = 0;
    double d = 0;
    modShoalmarkCommon::GetVector(own, VesselPositions[i], b, d);

    const float r = RadarRange;
    if (CollisionFlags.size() <= i)
        CollisionFlags.resize(i + 1, 0);
    // A target that passed through the own ship between two ticks collided as surely as one that
    // lies on it at a tick.
    if (closestSinceLastTick.value_or(d) < CollisionDistance) {
        // One announcement at a time: a redraw that runs while the message is open leaves the
        // target to the next refresh.
        if (CollisionFlags[i] == 0 && !collisionMessageOpen) {
            platform::beep();
            DrawingSurface *p = w.picRadarCRT;
            for (const Segment &s : BurstSegments(own, r))
                p->drawLine(s.from.Lon, s.from.Lat, s.to.Lon, s.to.Lat, colour::Green);
            // Marked before the message, so that nothing drawn meanwhile announces it again.
            CollisionFlags[i] = -1;
            collisionMessageOpen = true;
            struct Close {
                ~Close() { collisionMessageOpen = false; }
            } close;
            platform::msgBox(QStringLiteral("COLLISION!"), platform::MsgButtons::OK);
            DrawRadarScreen(own);
        }
    } else {
        CollisionFlags[i] = 0;
    }

    const std::optional<EchoPlacement> echo = PlaceEcho(own, VesselPositions[i], b, d, ownMotion().ActualCourse,
                                                        NorthUp, r, VesselMotions[i].VesselType);
    if (echo) {
        w.lneVessel[index]->setEnds(echo->end1.Lon, echo->end1.Lat, echo->end2.Lon, echo->end2.Lat);
        w.lneVessel[index]->setVisible(true);
        w.lblVessel[index]->setPosition(echo->centre.Lon, echo->centre.Lat);
        if (PlotOn
            && (TimeSinceLastPlot >= PlotIntervalTable[static_cast<std::size_t>(PlotFrequencyIndex)] || PlotMarkDue))
            w.picRadarCRT->drawLine(echo->end1.Lon, echo->end1.Lat, echo->end2.Lon, echo->end2.Lat, PlotGrey);
    } else {
        w.lneVessel[index]->setVisible(false);
        w.lblVessel[index]->hide();
    }
}

void ShowVesselLabels(bool show)
{
    frmRadar &w = radar();
    for (int i = 0; i < VesselCount && i <= 5; ++i)
        if (w.lneVessel[i]->isVisible() || i == OwnVesselIndex)
            w.lblVessel[i]->setVisible(show);
}

} // namespace modRadar
