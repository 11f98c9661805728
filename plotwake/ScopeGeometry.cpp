// The scope's geometry: its scale round the own ship, the range, the range rings and bearing
// scale, the EBL, the VRM circle, the cursor cross and the vessel buttons.
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Colour.h"
#include "platform/Format.h"
#include "platform/NumberText.h"

#include <algorithm>

using platform::ColourValue;
using platform::DrawingSurface;
using platform::FillStyle;
namespace colour = platform::colour;

namespace modRadar {

namespace {

frmRadar &radar() { return frmRadar::instance(); }

QString rangeText(float value)
{
    return platform::signPositionText(value);
}

} // namespace

VesselPosition OwnPosition()
{
    if (VesselCount < 1 || OwnVesselIndex < 0 || static_cast<std::size_t>(OwnVesselIndex) >= VesselPositions.size())
        return {};
    return VesselPositions[static_cast<std::size_t>(OwnVesselIndex)];
}

void SetRadarScale()
{
    const VesselPosition own = OwnPosition();
    const float r = RadarRange;
    radar().picRadarCRT->setScale(own.Lon - r, own.Lat + 1.1 * r, static_cast<float>(2 * r), -2.23 * r);
}

namespace {

void showRangeReadouts()
{
    frmRadar &w = radar();
    w.lblCRTVRM->setText(QStringLiteral("VRM ") + platform::formatNumber(VRMRange, QStringLiteral("#0.00")));
    w.lblCRTRange->setText(QStringLiteral("RANGE ") + rangeText(RadarRange));
}

// One step of the range table by +1 or -1.
void stepRange(int step)
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    mdi.mnuRange[RangeIndex]->setChecked(false);
    RangeIndex = static_cast<std::int16_t>(RangeIndex + step);
    mdi.mnuRange[RangeIndex]->setChecked(true);
    RadarRange = RangeTable[static_cast<std::size_t>(RangeIndex)];
    DrawRadarScreen(OwnPosition());
    // The echoes at their places on the new scale at once, also during a pause.
    RefreshRadarPicture(TargetSteps::Never);
    if (step < 0 && VRMRange > RadarRange)
        VRMRange = RadarRange;
    if (VRMOn)
        PlaceVRMShape();
    showRangeReadouts();
}

} // namespace

void RangeDown()
{
    if (RangeIndex > 0)
        stepRange(-1);
}

void RangeUp()
{
    if (RangeIndex < 9)
        stepRange(+1);
}

void SetStartRange()
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    mdi.mnuRange[RangeIndex]->setChecked(false);
    RangeIndex = StartRangeIndex;
    TrueViewRangeIndex = StartRangeIndex;
    RadarRange = RangeTable[StartRangeIndex];
    TrueViewRange = RangeTable[StartRangeIndex];
    mdi.mnuRange[RangeIndex]->setChecked(true);
    SetRange(RangeTable[StartRangeIndex]);
    UpdateVesselMenus();
}

void SetRange(float range)
{
    frmRadar &w = radar();
    RadarRange = range;
    DrawRadarScreen(OwnPosition());
    RefreshRadarPicture(TargetSteps::Never);
    w.lblCRTRange->setText(QStringLiteral("RANGE ") + rangeText(RadarRange));
    w.picRadarCRT->refresh();
    if (TrueViewShown)
        frmTrueView::instance().refreshPicture();
    if (VRMRange > RadarRange)
        VRMRange = RadarRange;
    if (VRMOn)
        PlaceVRMShape();
    w.lblCRTVRM->setText(QStringLiteral("VRM ") + platform::formatNumber(VRMRange, QStringLiteral("#0.00")));
}

void DrawRangeRings()
{
    frmRadar &w = radar();
    DrawingSurface *p = w.picRadarCRT;
    const VesselPosition own = OwnPosition();
    const float spacing = RingSpacingTable[static_cast<std::size_t>(RangeIndex)];
    p->setFillStyle(FillStyle::Transparent);
    for (float r : RingRadii(RadarRange, spacing))
        p->drawCircle(own.Lon, own.Lat, r, colour::Green);
    p->setFillStyle(FillStyle::Solid);
    w.lblRR->setText(QStringLiteral("RR ") + rangeText(spacing));
}

void DrawBearingScale(DrawingSurface &picture, const VesselPosition &centre, float r)
{
    frmRadar &w = radar();
    picture.setDrawWidth(1);
    const bool ticks = BearingScaleHasTicks(modShoalmarkCommon::BearingMode, NorthUp);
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
        platform::SurfaceLabel *label = nullptr;
        switch (a) {
        case 360:
            label = w.lbl000;
            label->setPosition(outer.Lon - label->widthInScale() / 2, outer.Lat + label->heightInScale());
            break;
        case 90:
            label = w.lbl090;
            label->setPosition(inner.Lon - label->widthInScale(), outer.Lat + label->heightInScale() / 2);
            break;
        case 180:
            label = w.lbl180;
            label->setPosition(outer.Lon - label->widthInScale() / 2, outer.Lat);
            break;
        case 270:
            label = w.lbl270;
            label->setPosition(inner.Lon, outer.Lat + label->heightInScale() / 2);
            break;
        default:
            break;
        }
    }
}

void UpdateEBL()
{
    frmRadar &w = radar();
    const VesselPosition own = OwnPosition();
    VesselPosition end;
    modShoalmarkCommon::VectorEndPoint(own, end, EBLBearing, RadarRange);
    w.lneEBL->setEnds(own.Lon, own.Lat, end.Lon, end.Lat);

    const float course = VesselCount > 0 ? VesselMotions[static_cast<std::size_t>(OwnVesselIndex)].ActualCourse : 0.0f;
    const QString &mode = modShoalmarkCommon::BearingMode;
    const int b = EBLReadoutBearing(EBLBearing, course, mode, NorthUp);
    w.lblCRTEBL->setText(QStringLiteral("EBL ") + modShoalmarkCommon::AngleText(b) + u' ' + mode);
}

void PlaceVRMShape()
{
    frmRadar &w = radar();
    if (!w.shpVRM->isVisible())
        return;
    const VesselPosition own = OwnPosition();
    w.shpVRM->setBounds(own.Lon - VRMRange, own.Lat + VRMRange, 2 * VRMRange, 2 * VRMRange);
}

void PositionCursorLines()
{
    frmRadar &w = radar();
    const double h = 0.05 * RadarRange;
    w.lneHCursor->setEnds(CursorX - h, CursorY, CursorX + h, CursorY);
    w.lneVCursor->setEnds(CursorX, CursorY - h, CursorX, CursorY + h);
}

void SetPlotFrequency(std::int16_t index)
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    if (mdi.mnuPlotFrequency.isLoaded(PlotFrequencyIndex))
        mdi.mnuPlotFrequency[PlotFrequencyIndex]->setChecked(false);
    PlotFrequencyIndex = index;
    if (mdi.mnuPlotFrequency.isLoaded(index))
        mdi.mnuPlotFrequency[index]->setChecked(true);
    static const char *const captions[] = {"Plot Continuous", "Plot 3 minutes", "Plot 6 minutes", "Plot 12 minutes"};
    if (index >= 0 && index <= 3)
        radar().lblPlot->setText(QString::fromLatin1(captions[index]));
}

void UpdateVesselMenus()
{
    frmRadar &w = radar();
    frmRadarMDI &mdi = frmRadarMDI::instance();
    frmTrueView &trueView = frmTrueView::instance();
    for (int i = 0; i < VesselCount && i <= 5; ++i) {
        mdi.mnuManeuverVessel[i]->setEnabled(true);
        w.cmdVessel[i]->setEnabled(true);
        if (i != OwnVesselIndex) {
            mdi.mnuJumptoVessel[i]->setEnabled(true);
            mdi.mnuCPAVessel[i]->setEnabled(true);
            trueView.lblVessel[i]->setForeColour(colour::Green);
            w.setVesselButtonColour(i, colour::Black);
        } else {
            w.setVesselButtonColour(i, colour::Blue);
        }
    }
    for (int i = std::max<int>(VesselCount, 0); i <= 5; ++i) {
        w.cmdVessel[i]->setEnabled(false);
        mdi.mnuJumptoVessel[i]->setEnabled(false);
        mdi.mnuManeuverVessel[i]->setEnabled(false);
        mdi.mnuCPAVessel[i]->setEnabled(false);
    }
}

} // namespace modRadar
