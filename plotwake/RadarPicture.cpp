// The radar picture: the scope background, the echoes with their plot marks, the heading line
// and the bearing figures, and the identification letters.
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Colour.h"
#include "platform/Format.h"
#include "platform/WholeNumber.h"

using platform::DrawingSurface;
namespace colour = platform::colour;

namespace modRadar {

namespace {

constexpr platform::ColourValue PlotGrey = 0x808080;
constexpr platform::ColourValue TrackGrey = 0xC0C0C0;

frmRadar &radar() { return frmRadar::instance(); }

VesselMotion &ownMotion() { return VesselMotions[static_cast<std::size_t>(OwnVesselIndex)]; }

bool relativeMode() { return modShoalmarkCommon::BearingMode == QLatin1String("RELATIVE"); }
bool courseMode() { return modShoalmarkCommon::BearingMode == QLatin1String("COURSE"); }

QString figure(int degrees)
{
    return platform::formatNumber(degrees, QStringLiteral("000"));
}

} // namespace

void DrawRadarScreen(const VesselPosition &ownPosition)
{
    frmRadar &w = radar();
    DrawingSurface *p = w.picRadarCRT;
    const float r = RadarRange;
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

    CursorX = platform::roundHalfEven(ownPosition.Lon);
    CursorY = platform::roundHalfEven(ownPosition.Lat);

    EchoWidth = r > 12 ? 1 : r > 6 ? 2 : r > 1.5f ? 3 : 4;
    p->setDrawWidth(EchoWidth);
    for (int i = 0; i < VesselCount && i <= 5; ++i)
        if (w.lneVessel.isLoaded(i))
            w.lneVessel[i]->setBorderWidth(EchoWidth);

    if ((relativeMode() && !NorthUp) || (courseMode() && NorthUp)) {
        w.lbl000->setText(QStringLiteral("000"));
        w.lbl090->setText(QStringLiteral("090"));
        w.lbl180->setText(QStringLiteral("180"));
        w.lbl270->setText(QStringLiteral("270"));
    }
    w.lblMode->setText((NorthUp ? QStringLiteral("North-up ") : QStringLiteral("Heads-up "))
                       + modShoalmarkCommon::BearingMode);
    if (VRMOn)
        PlaceVRMShape();
    PlotMarkDue = true;
    w.VRMForceOn = true;
}

void RefreshRadarPicture(TargetSteps steps)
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
        if (stepTargets) {
            if (m.ActualSpeed != m.IntendedSpeed && ManeuverActive)
                ChangeVesselSpeed(m);
            if (m.ActualCourse != static_cast<float>(m.IntendedCourse) && ManeuverActive)
                TurnVessel(m);
            AdvanceVessel(m, pos, HoursPerTick);
        }
        UpdateVesselEcho(static_cast<std::int16_t>(i));
    }
    PlotMarkDue = false;
    if (VesselCount < 1)
        return;

    const VesselPosition own = OwnPosition();
    const float r = RadarRange;
    const float course = ownMotion().ActualCourse;
    if (HeadingLineOn) {
        if (!NorthUp) {
            w.lneSHL->setEnds(own.Lon, own.Lat, own.Lon, own.Lat + r);
        } else {
            VesselPosition end;
            modShoalmarkCommon::VectorEndPoint(own, end, course, r);
            w.lneSHL->setEnds(own.Lon, own.Lat, end.Lon, end.Lat);
        }
    }

    const int c = platform::toInt16(course);
    if (!NorthUp && courseMode()) {
        const auto wrapUp = [](int b) { return b >= 360 ? b - 360 : b; };
        w.lbl000->setText(figure(wrapUp(c)));
        w.lbl090->setText(figure(wrapUp(c + 90)));
        w.lbl180->setText(figure(wrapUp(c + 180)));
        w.lbl270->setText(figure(wrapUp(c + 270)));
    } else if (NorthUp && relativeMode()) {
        const auto wrapDown = [](int b) { return b < 0 ? b + 360 : b; };
        w.lbl000->setText(figure(wrapDown(360 - c)));
        w.lbl090->setText(figure(wrapDown(90 - c)));
        w.lbl180->setText(figure(wrapDown(180 - c)));
        w.lbl270->setText(figure(wrapDown(270 - c)));
    }
}

void UpdateVesselEcho(std::int16_t index)
{
    frmRadar &w = radar();
    const auto i = static_cast<std::size_t>(index);
    const VesselPosition own = OwnPosition();
    float b = 0;
    double d = 0;
    modShoalmarkCommon::GetVector(own, VesselPositions[i], b, d);

    const float r = RadarRange;
    if (static_cast<float>(d) < r) {
        VesselPosition centre = VesselPositions[i];
        if (!NorthUp) {
            const float course = ownMotion().ActualCourse;
            b -= course;
            if (b < 0)
                b += 360;
            RotateAboutPoint(course, centre, own);
        }
        const double h = r / 6.0f * VesselMotions[i].VesselType;
        float a = b + 90;
        if (a >= 360)
            a -= 360;
        VesselPosition e1, e2;
        modShoalmarkCommon::VectorEndPoint(centre, e1, a, h);
        a -= 180;
        if (a < 0)
            a += 360;
        modShoalmarkCommon::VectorEndPoint(centre, e2, a, h);
        w.lneVessel[index]->setEnds(e1.Lon, e1.Lat, e2.Lon, e2.Lat);
        w.lneVessel[index]->setVisible(true);
        w.lblVessel[index]->setPosition(centre.Lon, centre.Lat);
        if (PlotOn
            && (TimeSinceLastPlot >= PlotIntervalTable[static_cast<std::size_t>(PlotFrequencyIndex)] || PlotMarkDue))
            w.picRadarCRT->drawLine(e1.Lon, e1.Lat, e2.Lon, e2.Lat, PlotGrey);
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
