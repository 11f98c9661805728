// The main window's handlers: views, pause and repeat, panning, tide, the readouts for
// preparing scenarios, and the radar controls (EBL, VRM, range, rings, heading line, heading
// modes, plotting, identification) with their hold-to-repeat timer.
#include "shoalmark/frmRadarLand.h"

#include "shoalmark/model/SweepTable.h"
#include "shoalmark/frmVesselControls.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/modShoalmarkCommon.h"
#include "platform/widgets/Beep.h"
#include "platform/widgets/HoldButton.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Format.h"
#include "platform/HexText.h"
#include "platform/NumberText.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/WidgetTwips.h"

#include <cmath>

using namespace modShoalmarkLand;
using namespace platform;
using modShoalmarkCommon::wrapDegrees;

void frmRadarLand::connectHandlers()
{
    connect(picScreen, &DrawingSurface::resized, this, [this] { picScreen_Resize(); });
    connect(cboTimefactor, qOverload<int>(&QComboBox::activated), this, [this](int) { cboTimefactor_Click(); });

    connect(cmdChangeMode, &QPushButton::clicked, this, [this] { cmdChangeMode_Click(); });
    connect(cmdChartScan, &QPushButton::clicked, this, [this] { cmdChartScan_Click(); });
    connect(cmdPause, &QPushButton::clicked, this, [this] { cmdPause_Click(); });
    connect(cmdRepeat, &QPushButton::clicked, this, [this] { cmdRepeat_Click(); });
    connect(cmdCenter, &QPushButton::clicked, this, [this] { cmdCenter_Click(); });
    const struct {
        QPushButton *button;
        std::int32_t action;
    } pans[] = {
        {cmdDown, HoldPanDown},
        {cmdUp, HoldPanUp},
        {cmdLeft, HoldPanLeft},
        {cmdRight, HoldPanRight},
    };
    for (const auto &p : pans) {
        const std::int32_t action = p.action;
        connectHold(
            p.button, [this, action] { cmdPan_MouseDown(action); }, [this] { cmdPan_MouseUp(); });
    }
    connect(mnuChartMode, &QAction::triggered, this, [this] { mnuChartMode_Click(); });
    connect(mnuScreenMode, &QAction::triggered, this, [this] { mnuScreenMode_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(mnuTideHigh, &QAction::triggered, this, [this] { mnuTideHigh_Click(); });
    connect(mnuTideLow, &QAction::triggered, this, [this] { mnuTideLow_Click(); });
    connect(mnuVesselControls, &QAction::triggered, this, [this] { mnuVesselControls_Click(); });
    connect(picChart, &DrawingSurface::mousePressed, this,
            [this](int b, int s, double x, double y) { picChart_MouseDown(b, s, x, y); });
    connect(picScreen, &DrawingSurface::mousePressed, this,
            [this](int b, int s, double x, double y) { picScreen_MouseDown(b, s, x, y); });

    connect(cmdEBL, &QPushButton::clicked, this, [this] { cmdEBL_Click(); });
    connect(cmdVRM, &QPushButton::clicked, this, [this] { cmdVRM_Click(); });
    connectHold(
        cmdEBLClockwise, [this] { cmdEBLClockwise_MouseDown(); }, [this] { cmdEBL_MouseUp(); });
    connectHold(
        cmdEBLCtrClock, [this] { cmdEBLCtrClock_MouseDown(); }, [this] { cmdEBL_MouseUp(); });
    connectHold(
        cmdVRMIn, [this] { cmdVRMIn_MouseDown(); }, [this] { cmdVRM_MouseUp(); });
    connectHold(
        cmdVRMOut, [this] { cmdVRMOut_MouseDown(); }, [this] { cmdVRM_MouseUp(); });
    connect(cmdEBLRelative, &QPushButton::clicked, this, [this] { cmdEBLRelative_Click(); });
    for (int i = 1; i <= 3; ++i)
        connect(cmdHeadingMode[i], &QPushButton::clicked, this, [this, i] { cmdHeadingMode_Click(i); });
    connect(mnuNorthUp, &QAction::triggered, this, [this] { mnuNorthUp_Click(); });
    connect(mnuHeadsUp, &QAction::triggered, this, [this] { mnuHeadsUp_Click(); });
    connect(mnuCourseUp, &QAction::triggered, this, [this] { mnuCourseUp_Click(); });
    connect(cmdRangeDown, &QPushButton::clicked, this, [this] { cmdRangeDown_Click(); });
    connect(cmdRangeUp, &QPushButton::clicked, this, [this] { cmdRangeUp_Click(); });
    connect(cmdRangeRings, &QPushButton::clicked, this, [this] { cmdRangeRings_Click(); });
    connect(cmdSHL, &QPushButton::clicked, this, [this] { cmdSHL_Click(); });
    connect(cmdPlot, &QPushButton::clicked, this, [this] { cmdPlot_Click(); });
    connect(cmdFreq, &QPushButton::clicked, this, [this] { cmdFreq_Click(); });
    connect(cmdIdentify, &QPushButton::clicked, this, [this] { cmdIdentify_Click(); });
    connect(&tmrUtility, &QTimer::timeout, this, [this] { tmrUtility_Timer(); });
}

QAction *frmRadarLand::loadRangeMenuItem(int index)
{
    return mnuRadarRange.load(index);
}

// ---- views ----

void frmRadarLand::cmdChangeMode_Click()
{
    if (ViewMode != 0)
        mnuChartMode_Click();
    else
        mnuScreenMode_Click();
    if (Paused)
        ShowPaused(true);
    picScreen->setFocus();
    RadarScale = ViewMode != 0 ? 2.0f : 1.0f;
}

void frmRadarLand::cmdChartScan_Click()
{
    ChartScanOn = !ChartScanOn;
    cmdChartScan->setIcon(ChartScanOn ? imgScanOff : imgScanOn);
}

// ---- pause and repeat ----

void frmRadarLand::cmdPause_Click()
{
    picScreen->setFocus();
    Paused = !Paused;
    if (Paused) {
        cmdPause->setText(QStringLiteral("Resume"));
        setButtonColour(cmdPause, ResumeColour);
        cmdLoadScenario->setEnabled(false);
        PauseStart = now();
    } else {
        ShowPaused(false);
        cmdPause->setText(QStringLiteral("Pause"));
        setButtonColour(cmdPause, PauseColour);
        cmdLoadScenario->setEnabled(true);
        PausedTotal = PausedTotal + (now() - PauseStart);
        RunSimulation();
    }
}

void frmRadarLand::cmdRepeat_Click()
{
    if (Paused) {
        msgBox(QStringLiteral("You are now paused. Press Resume, then you can Repeat."), MsgButtons::OK,
               MsgIcon::Exclamation, QStringLiteral("Can't Repeat when Paused"));
        return;
    }
    mnuChartMode_Click();
    Paused = true;
    yieldNow();
    for (clsVessel &v : Vessels)
        v.ResetVessel();
    SetupRadarScreen();
    picScreen->setFocus();
    PositionScreen();
    DrawTicks();
    picChart->setAutoRedraw(true);
    picChart->clear();
    picChart->setAutoRedraw(false);
    if (OwnVessel)
        frmVesselControls::instance().SetVessel(OwnVessel->IntendedCourse(), OwnVessel->IntendedSpeed());
    PlotClock = 0;
    ScenarioClock = 0.5;
    PausedTotal = 0;
    lblClock->setText(QStringLiteral("12:00:00"));
    lblPlotClock->setText(QStringLiteral("00:00:00"));
    Paused = false;
    RunSimulation();
}

// ---- panning ----

void frmRadarLand::cmdCenter_Click()
{
    if (OwnVessel)
        PanChartToPosition(OwnVessel->Lon(), OwnVessel->Lat());
    picScreen->setFocus();
}

void frmRadarLand::cmdPan_MouseDown(std::int32_t action)
{
    HoldAction = action;
    tmrUtility.start();
}

void frmRadarLand::cmdPan_MouseUp()
{
    // The timer stays on; with no action its ticks do nothing.
    HoldAction = NoHold;
    picScreen->setFocus();
}

// ---- menus ----

void frmRadarLand::mnuExit_Click()
{
    CleanUpandExit();
}

void frmRadarLand::mnuTideHigh_Click()
{
    TideLow = false;
    mnuTideHigh->setChecked(true);
    mnuTideLow->setChecked(false);
}

void frmRadarLand::mnuTideLow_Click()
{
    TideLow = true;
    mnuTideHigh->setChecked(false);
    mnuTideLow->setChecked(true);
}

// ---- readouts for preparing scenarios ----

void frmRadarLand::picChart_MouseDown(int button, int shift, double x, double y)
{
    if (button != mouse::RightButton)
        return;
    if (shift == mouse::ShiftKey) {
        msgBox(QStringLiteral("lon: ") + plainNumberText(static_cast<float>(x)) + QStringLiteral(" lat: ")
               + plainNumberText(static_cast<float>(y)));
    } else if (shift == mouse::CtrlKey) {
        msgBox(QStringLiteral("color Hex ") + hexText(picChart->colourAt(x, y)));
    }
}

void frmRadarLand::picScreen_MouseDown(int button, int shift, double x, double y)
{
    if (button == mouse::RightButton && shift == mouse::ShiftKey)
        msgBox(QStringLiteral("lon: ") + plainNumberText(static_cast<float>(x)) + QStringLiteral(" lat: ")
               + plainNumberText(static_cast<float>(y)));
}

// ---- EBL and VRM ----

void frmRadarLand::cmdEBL_Click()
{
    SetEBL(!EBLOn);
    imgEBL->setPixmap((EBLOn ? imgGreenLight : imgRedLight).pixmap(24, 24));
    picScreen->setFocus();
}

void frmRadarLand::cmdVRM_Click()
{
    SetVRM(!VRMOn);
    imgVRM->setPixmap((VRMOn ? imgGreenLight : imgRedLight).pixmap(24, 24));
    picScreen->setFocus();
}

void frmRadarLand::startHold(QPushButton *button, bool on, std::int32_t action)
{
    if (on) {
        HoldTicks = 0;
        HoldAction = action;
        tmrUtility.start();
    }
    // A button held from the keyboard has the focus, and losing it would release the button at
    // once: it keeps the focus until the key is released, whose handler gives it to the screen.
    if (!button->hasFocus())
        picScreen->setFocus();
}

void frmRadarLand::cmdEBLClockwise_MouseDown()
{
    startHold(cmdEBLClockwise, EBLOn, HoldEBLClockwise);
}
void frmRadarLand::cmdEBLCtrClock_MouseDown()
{
    startHold(cmdEBLCtrClock, EBLOn, HoldEBLCounterClockwise);
}
void frmRadarLand::cmdVRMIn_MouseDown()
{
    startHold(cmdVRMIn, VRMOn, HoldVRMIn);
}
void frmRadarLand::cmdVRMOut_MouseDown()
{
    startHold(cmdVRMOut, VRMOn, HoldVRMOut);
}

void frmRadarLand::cmdEBL_MouseUp()
{
    if (EBLOn) {
        HoldTicks = 0;
        tmrUtility.stop();
        HoldAction = NoHold;
        ReadoutEBL();
    }
    picScreen->setFocus();
}

void frmRadarLand::cmdVRM_MouseUp()
{
    if (VRMOn) {
        HoldTicks = 0;
        tmrUtility.stop();
        HoldAction = NoHold;
        lblVRM->setText(QStringLiteral("VRM ") + formatNumber(VRM, QStringLiteral("0.00")));
    }
    picScreen->setFocus();
}

void frmRadarLand::cmdEBLRelative_Click()
{
    EBLRelative = !EBLRelative;
    if (HeadingMode == 2) {
        if (EBLRelative)
            lblRadarMode->setText(QStringLiteral("Heads-up 000"));
        else if (OwnVessel)
            lblRadarMode->setText(QStringLiteral("Heads-up ")
                                  + modShoalmarkCommon::AngleText(OwnVessel->ActualCourse()));
    }
    ReadoutEBL();
    picScreen->setFocus();
}

// ---- heading modes ----

void frmRadarLand::cmdHeadingMode_Click(int index)
{
    HeadingMode = static_cast<std::int16_t>(index);
    switch (index) {
    case 1:
        lblRadarMode->setText(QStringLiteral("North-up 000"));
        EBLRelative = false;
        break;
    case 2:
        lblRadarMode->setText(QStringLiteral("Heads-up 000"));
        EBLRelative = true;
        break;
    case 3:
        CourseUpReference = OwnVessel ? toInt16(OwnVessel->ActualCourse()) : 0;
        lblRadarMode->setText(QStringLiteral("Course-up ") + modShoalmarkCommon::AngleText(CourseUpReference));
        EBLRelative = false;
        break;
    default: break;
    }
    mnuNorthUp->setChecked(index == 1);
    mnuHeadsUp->setChecked(index == 2);
    mnuCourseUp->setChecked(index == 3);
    picScreen->clear();
    ReadoutEBL();
    picScreen->setFocus();
}

void frmRadarLand::mnuNorthUp_Click()
{
    cmdHeadingMode[1]->click();
}
void frmRadarLand::mnuHeadsUp_Click()
{
    cmdHeadingMode[2]->click();
}
void frmRadarLand::mnuCourseUp_Click()
{
    cmdHeadingMode[3]->click();
}

// ---- range ----

void frmRadarLand::mnuRadarRange_Click(int index)
{
    picScreen->hide();
    if (!Paused)
        RangeChanged = true;
    CurrentRange = &RangeScales(index + 1);
    mnuRadarRange.forEachLoaded([](int, QAction *item) { item->setChecked(false); });
    CurrentRange->SetupRange(SweepStep);
    mnuRadarRange[index]->setChecked(true);
    SetupRadarScreen();
    PositionScreen();
    DrawTicks();
    picScreen->show();
    picScreen->setFocus();
}

void frmRadarLand::cmdRangeDown_Click()
{
    if (CurrentRange) {
        const int i = CurrentRange->iMenuSubscript;
        if (i > 0 && mnuRadarRange[i - 1]->isEnabled())
            mnuRadarRange_Click(i - 1);
    }
    picScreen->setFocus();
}

void frmRadarLand::cmdRangeUp_Click()
{
    if (CurrentRange) {
        const int i = CurrentRange->iMenuSubscript;
        if (i < RangeScales.Count() - 1 && mnuRadarRange[i + 1]->isEnabled())
            mnuRadarRange_Click(i + 1);
    }
    picScreen->setFocus();
}

// ---- rings, heading line, plot, identify ----

void frmRadarLand::cmdRangeRings_Click()
{
    RangeRingsOn = !RangeRingsOn;
    picScreen->setFocus();
}

void frmRadarLand::cmdSHL_Click()
{
    HeadingLineOn = !HeadingLineOn;
    if (OwnVessel) {
        float angle = 0;
        if (HeadingMode == 1) {
            angle = OwnVessel->ActualCourse();
        } else if (HeadingMode == 3) {
            angle = static_cast<float>(wrapDegrees(toInt16(OwnVessel->ActualCourse()) - CourseUpReference));
        }
        DrawBearingLine(angle, HeadingLineOn, true);
    }
    picScreen->setFocus();
}

void frmRadarLand::cmdPlot_Click()
{
    PlotOn = !PlotOn;
    if (PlotOn) {
        switch (PlotInterval) {
        case 0: lblPlot->setText(QStringLiteral("Plot ON Continuous")); break;
        case 3: lblPlot->setText(QStringLiteral("Plot ON 3 min")); break;
        case 6: lblPlot->setText(QStringLiteral("Plot ON 6 min")); break;
        case 12: lblPlot->setText(QStringLiteral("Plot ON 12 min")); break;
        default: break;
        }
        PlotClock = 0;
        lblPlotClock->setText(QStringLiteral("00:00:00"));
    } else {
        lblPlot->setText(QStringLiteral("Plot Off"));
        picScreen->refresh();
    }
    lblPlotClock->setVisible(PlotOn);
    cmdFreq->setEnabled(PlotOn);
    picScreen->setFocus();
}

void frmRadarLand::cmdFreq_Click()
{
    switch (PlotInterval) {
    case 0:
        PlotInterval = 3;
        lblPlot->setText(QStringLiteral("Plot ON 3 min"));
        break;
    case 3:
        PlotInterval = 6;
        lblPlot->setText(QStringLiteral("Plot ON 6 min"));
        break;
    case 6:
        PlotInterval = 12;
        lblPlot->setText(QStringLiteral("Plot ON 12 min"));
        break;
    case 12:
        PlotInterval = 0;
        lblPlot->setText(QStringLiteral("Plot ON continuous"));
        break;
    default: break;
    }
    picScreen->setFocus();
}

void frmRadarLand::cmdIdentify_Click()
{
    IdentifyRequest = true;
    picScreen->setFocus();
}

// ---- the hold-to-repeat timer ----

void frmRadarLand::tmrUtility_Timer()
{
    if (!CurrentRange)
        return;
    const float R = CurrentRange->fRange;
    HoldTicks = static_cast<std::int16_t>(HoldTicks + 1);
    const bool fast = HoldTicks >= 6;
    switch (HoldAction) {
    case HoldVRMIn:
        if (VRM > 0) {
            const float step = R * (fast ? 0.04f : 0.01f);
            if (VRM > 0 && VRM < R)
                DrawVRM(true);
            VRM -= step;
            if (VRM < 0)
                VRM = 0;
            if (VRM > 0 && VRM < R)
                DrawVRM(false);
        }
        break;
    case HoldVRMOut:
        if (VRM < R) {
            const float step = R * (fast ? 0.04f : 0.01f);
            if (VRM > 0 && VRM < R)
                DrawVRM(true);
            VRM += step;
            if (VRM > R)
                VRM = R;
            if (VRM > 0 && VRM < R)
                DrawVRM(false);
        }
        break;
    case HoldEBLClockwise:
        DrawEBL(true);
        EBLAngle = static_cast<std::int16_t>(EBLAngle + (fast ? 5 : 1));
        if (EBLAngle >= 360)
            EBLAngle = static_cast<std::int16_t>(EBLAngle - 360);
        DrawEBL(false);
        break;
    case HoldEBLCounterClockwise:
        DrawEBL(true);
        EBLAngle = static_cast<std::int16_t>(EBLAngle - (fast ? 5 : 1));
        if (EBLAngle < 0)
            EBLAngle = static_cast<std::int16_t>(EBLAngle + 360);
        DrawEBL(false);
        break;
    case HoldPanDown:
    case HoldPanUp:
    case HoldPanLeft:
    case HoldPanRight: {
        const QPointF at = chartPlaceTw();
        const double left = at.x(), top = at.y();
        // Down and right stop where the next step would bring the chart's far edge inside the
        // frame, as up and left stop before its near edge would come in.
        const QPointF lowest = lowestChartPlaceTw();
        if (HoldAction == HoldPanDown && top - 100 >= lowest.y())
            setChartPlaceTw(left, top - 100);
        else if (HoldAction == HoldPanUp && top < -100)
            setChartPlaceTw(left, top + 100);
        else if (HoldAction == HoldPanLeft && left < -100)
            setChartPlaceTw(left + 100, top);
        else if (HoldAction == HoldPanRight && left - 100 >= lowest.x())
            setChartPlaceTw(left - 100, top);
        else
            beep();
        break;
    }
    default: break;
    }
}
