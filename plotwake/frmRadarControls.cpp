// The radar window's range, ring, heading-line, bearing, plot-interval, identify, true-view and
// help buttons, its option buttons, the cursor mode's clicks on the scope, and the EBL and VRM
// hold buttons with their repeat timer.
#include "plotwake/frmRadar.h"

#include "plotwake/frmRadarMDI.h"
#include "plotwake/modRadar.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/widgets/HoldButton.h"

using namespace modRadar;
using platform::connectHold;
using platform::formatNumber;

namespace {

constexpr std::int16_t HoldNothing = 0;
constexpr std::int16_t HoldVRM = 2;
constexpr std::int16_t HoldEBL = 3;

}   // namespace

void frmRadar::connectControls()
{
    const auto onClick = [this](QAbstractButton *b, void (frmRadar::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(cmdFreq, &frmRadar::cmdFreq_Click);
    onClick(cmdHeading, &frmRadar::cmdHeading_Click);
    onClick(cmdNav, &frmRadar::cmdNav_Click);
    onClick(cmdIdentify, &frmRadar::cmdIdentify_Click);
    onClick(cmdRangeDown, &frmRadar::cmdRangeDown_Click);
    onClick(cmdRangeUp, &frmRadar::cmdRangeUp_Click);
    onClick(cmdSHL, &frmRadar::cmdSHL_Click);
    onClick(cmdTrueView, &frmRadar::cmdTrueView_Click);
    onClick(cmdHelp, &frmRadar::cmdHelp_Click);
    onClick(cmdTutorial, &frmRadar::cmdTutorial_Click);
    onClick(optManeuver, &frmRadar::optManeuver_Click);
    onClick(optCPA, &frmRadar::optCPA_Click);
    onClick(optJumpTo, &frmRadar::optJumpTo_Click);
    onClick(optCursorMode, &frmRadar::optCursorMode_Click);
    onClick(optKeysMode, &frmRadar::optKeysMode_Click);

    connect(picRadarCRT, &platform::DrawingSurface::mousePressed, this,
            [this](int button, int shift, double x, double y) { picRadarCRT_MouseDown(button, shift, x, y); });

    connectHold(
        cmdEBLClock, [this] { cmdEBLClock_MouseDown(); }, [this] { cmdEBLClock_MouseUp(); });
    connectHold(
        cmdEBLCtrClock, [this] { cmdEBLCtrClock_MouseDown(); }, [this] { cmdEBLCtrClock_MouseUp(); });
    connectHold(
        cmdVRMIn, [this] { cmdVRMIn_MouseDown(); }, [this] { cmdVRMIn_MouseUp(); });
    connectHold(
        cmdVRMOut, [this] { cmdVRMOut_MouseDown(); }, [this] { cmdVRMOut_MouseUp(); });

    tmrUtility.setInterval(100);
    tmrUtility.setTimerType(Qt::PreciseTimer);
    connect(&tmrUtility, &QTimer::timeout, this, [this] { tmrUtility_Timer(); });
}

// ---- the panel's buttons ----

void frmRadar::cmdFreq_Click()
{
    SetPlotFrequency(static_cast<std::int16_t>(PlotFrequencyIndex >= 3 ? 0 : PlotFrequencyIndex + 1));
}

void frmRadar::cmdHeading_Click()
{
    QString &mode = modShoalmarkCommon::BearingMode;
    mode = mode == QLatin1String("COURSE") ? QStringLiteral("RELATIVE") : QStringLiteral("COURSE");
    frmRadarMDI &mdi = frmRadarMDI::instance();
    mdi.mnuBearingRelative->setChecked(mode == QLatin1String("RELATIVE"));
    mdi.mnuBearingCourse->setChecked(mode == QLatin1String("COURSE"));
    // Only the bearing scale changes: the plot stays.
    DrawRadarScreen(OwnPosition(), PlotMarks::Keep);
    // The figures that follow the own course are set at once, also during a pause.
    RefreshRadarPicture(TargetSteps::Never);
    if (EBLOn)
        UpdateEBL();
}

void frmRadar::cmdNav_Click()
{
    lblVesselData->setVisible(lblVesselData->isHidden());
}

void frmRadar::cmdIdentify_Click()
{
    ShowVesselLabels(true);
}

void frmRadar::cmdRangeDown_Click()
{
    if (RadarRange > 0.125f) {
        RangeDown();
        picRadarCRT->refresh();
    }
    VRMForceOn = true;
}

void frmRadar::cmdRangeUp_Click()
{
    if (RadarRange < 36.0f) {
        RangeUp();
        picRadarCRT->refresh();
    }
    VRMForceOn = true;
}

void frmRadar::cmdSHL_Click()
{
    HeadingLineOn = !HeadingLineOn;
    frmRadarMDI::instance().mnuSHL->setChecked(HeadingLineOn);
    lneSHL->setVisible(HeadingLineOn);
}

void frmRadar::cmdTrueView_Click()
{
    ShowTrueView();
}

void frmRadar::cmdHelp_Click()
{
    OpenHelp(QStringLiteral("shoalmarkhelp.chm"));
}

void frmRadar::cmdTutorial_Click()
{
    OpenHelp(QStringLiteral("shoalmarktutorial.chm"));
}

// ---- what a vessel button does ----

void frmRadar::optManeuver_Click()
{
    for (int i = 0; i < VesselCount && i <= 5; ++i)
        cmdVessel[i]->setEnabled(true);
}

void frmRadar::optJumpTo_Click()
{
    optManeuver_Click();
}

void frmRadar::optCPA_Click()
{
    // No CPA data for the own ship.
    if (cmdVessel.isLoaded(OwnVesselIndex))
        cmdVessel[OwnVesselIndex]->setEnabled(false);
}

// ---- keys mode and cursor mode ----

void frmRadar::optCursorMode_Click()
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    pnlCursorMode->raise();
    mdi.mnuCursorMode->setChecked(true);
    mdi.mnuKeysMode->setChecked(false);
    picRadarCRT->setCursor(Qt::UpArrowCursor);
    lblRange->show();
    lblBearing->show();
    CursorMode = 1;
    lneVCursor->setVisible(true);
    lneHCursor->setVisible(true);
    SetCursorFromEBLVRM();
}

void frmRadar::optKeysMode_Click()
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    pnlKeysMode->raise();
    mdi.mnuCursorMode->setChecked(false);
    mdi.mnuKeysMode->setChecked(true);
    picRadarCRT->unsetCursor();
    lblRange->hide();
    lblBearing->hide();
    lneVCursor->setVisible(false);
    lneHCursor->setVisible(false);
    CursorMode = 0;
}

void frmRadar::SetCursorFromEBLVRM()
{
    VesselPosition at;
    modShoalmarkCommon::VectorEndPoint(OwnPosition(), at, EBLBearing, VRMRange);
    CursorX = at.Lon;
    CursorY = at.Lat;
    PositionCursorLines();
}

void frmRadar::picRadarCRT_MouseDown(int, int, double x, double y)
{
    if (CursorMode != 1)
        return;
    float b = 0;
    double r = 0;
    modShoalmarkCommon::GetVector(OwnPosition(), VesselPosition{y, x}, b, r);
    if (!(static_cast<float>(r) <= RadarRange))
        return;   // outside the range circle
    CursorX = x;
    CursorY = y;
    PositionCursorLines();
    if (b >= 359.5f)
        b = 0;
    EBLBearing = b;
    VRMRange = static_cast<float>(r);
    lblRange->setText(QStringLiteral("R ") + formatNumber(r, QStringLiteral("##.00")));
    lblBearing->setText(QStringLiteral("B ") + modShoalmarkCommon::AngleText(b));
    VRMForceOn = true;
    EBLForceOn = true;
}

// ---- hold to repeat ----

void frmRadar::cmdEBLClock_MouseDown()
{
    if (!EBLOn)
        return;
    HoldRepeatCount = 0;
    UtilityAction = HoldEBL;
    EBLStepDirection = 1;
    tmrUtility.start();
}

void frmRadar::cmdEBLCtrClock_MouseDown()
{
    if (!EBLOn)
        return;
    HoldRepeatCount = 0;
    UtilityAction = HoldEBL;
    EBLStepDirection = 0;
    tmrUtility.start();
}

void frmRadar::cmdVRMIn_MouseDown()
{
    if (!VRMOn)
        return;
    HoldRepeatCount = 0;
    UtilityAction = HoldVRM;
    VRMStepDirection = 0;
    tmrUtility.start();
}

void frmRadar::cmdVRMOut_MouseDown()
{
    if (!VRMOn)
        return;
    HoldRepeatCount = 0;
    UtilityAction = HoldVRM;
    VRMStepDirection = 1;
    tmrUtility.start();
}

void frmRadar::cmdEBLClock_MouseUp()
{
    if (!EBLOn)
        return;
    HoldRepeatCount = 0;
    tmrUtility.stop();
    UtilityAction = HoldNothing;
}

void frmRadar::cmdEBLCtrClock_MouseUp()
{
    cmdEBLClock_MouseUp();
}

void frmRadar::cmdVRMIn_MouseUp()
{
    if (!VRMOn)
        return;
    HoldRepeatCount = 0;
    tmrUtility.stop();
    UtilityAction = HoldNothing;
}

void frmRadar::cmdVRMOut_MouseUp()
{
    cmdVRMIn_MouseUp();
}

void frmRadar::tmrUtility_Timer()
{
    HoldRepeatCount = static_cast<std::int16_t>(HoldRepeatCount + 1);
    const bool slow = HoldRepeatCount <= 5;
    const float step = RadarRange * (slow ? 0.01f : 0.04f);
    switch (UtilityAction) {
    case HoldVRM:
        if (VRMStepDirection == 0) {
            if (VRMRange > step)
                VRMRange -= step;
        } else if (VRMRange <= RadarRange - step) {
            VRMRange += step;
        }
        PlaceVRMShape();
        lblCRTVRM->setText(QStringLiteral("VRM ") + formatNumber(VRMRange, QStringLiteral("#0.00")));
        break;
    case HoldEBL: {
        const float increment = slow ? 1.0f : 5.0f;
        if (EBLStepDirection == 1) {
            EBLBearing += increment;
            if (EBLBearing >= 360)
                EBLBearing -= 360;
        } else {
            EBLBearing -= increment;
            if (EBLBearing < 0)
                EBLBearing += 360;
        }
        UpdateEBL();
        break;
    }
    case HoldNothing:
        // One message at a time: the timer goes on ticking while it is open.
        if (!m_utilityMessageOpen) {
            m_utilityMessageOpen = true;
            platform::msgBox(QStringLiteral("Error - utility timer running when no movement in progress!"),
                             platform::MsgButtons::OK);
            m_utilityMessageOpen = false;
        }
        break;
    default: break;
    }
}
