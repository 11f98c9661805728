// The scope's geometry with the globals and the radar window: its scale round the own ship, the
// range steps with their menu and readouts, the EBL, the VRM circle, the cursor cross, the plot
// interval and the vessel buttons. The drawing itself is the model's
// (plotwake/model/ScopeGeometry.h).
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Colour.h"
#include "platform/Format.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace colour = platform::colour;

namespace modRadar {

namespace {

frmRadar &radar()
{
    return frmRadar::instance();
}

QString rangeText(float value)
{
    return platform::signPositionText(value);
}

}   // namespace

VesselPosition OwnPosition()
{
    return ScopeVessels{VesselMotions, VesselPositions, VesselCount, OwnVesselIndex}.ownPosition();
}

void SetRadarScale()
{
    SetRadarScale(radar().picRadarCRT->canvas(), OwnPosition(), RadarRange);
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

}   // namespace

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

void UpdateEBL()
{
    const float course = VesselCount > 0 ? VesselMotions[static_cast<std::size_t>(OwnVesselIndex)].ActualCourse : 0.0f;
    UpdateEBL(radar(), OwnPosition(), course, EBLBearing, RadarRange,
              Presentation{NorthUp, modShoalmarkCommon::BearingMode});
}

void PlaceVRMShape()
{
    PlaceVRMShape(radar(), OwnPosition(), VRMRange);
}

void PositionCursorLines()
{
    PositionCursorLines(radar(), CursorX, CursorY, RadarRange);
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

}   // namespace modRadar
