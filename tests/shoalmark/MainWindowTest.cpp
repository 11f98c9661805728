// The main window's controls working on the fixture scenario: pause and resume, repeat, the
// hold-to-repeat buttons, range steps, heading modes, plotting, panning, the views and the
// readouts for preparing scenarios. The run loop runs on the test clock.
#include "LandFixture.h"

#include "shoalmark/frmVesselControls.h"

#include "platform/widgets/Beep.h"
#include "platform/DateTime.h"
#include "platform/widgets/WidgetTwips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>

using namespace modShoalmarkLand;
using platform::MsgIcon;

namespace {

constexpr double MsPerDay = 86400000.0;

class MainWindowTest : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        loadLand();
    }

    // Runs the loop until the test clock has gone on by the given time, then pauses it as the
    // Pause button does. Returns when the loop has returned.
    void runFor(std::int64_t milliseconds)
    {
        clock.after(milliseconds, [] { radar().cmdPause->click(); });
        RunSimulation();
    }
    // Resumes with the Pause button; the loop runs nested in that click until the next pause.
    void resumeFor(std::int64_t milliseconds)
    {
        clock.after(milliseconds, [] { radar().cmdPause->click(); });
        radar().cmdPause->click();
    }
    void setHoldTicks(int ticks) { radar().HoldTicks = static_cast<std::int16_t>(ticks); }
};

}   // namespace

TEST_F(MainWindowTest, PauseAndResumeCountOnlyThePausedTime)
{
    frmRadarLand &w = radar();
    runFor(1000);
    EXPECT_TRUE(Paused);
    EXPECT_EQ(w.cmdPause->text(), QStringLiteral("Resume"));
    EXPECT_FALSE(w.cmdLoadScenario->isEnabled());
    EXPECT_EQ(PausedTotal, 0.0);
    const double firstPause = w.PauseStart;

    clock.advance(5000);   // paused a while
    const double firstResume = platform::now();
    resumeFor(4000);   // resume, run, pause again
    const double firstLength = firstResume - firstPause;
    EXPECT_GT(firstLength * MsPerDay, 4999);
    EXPECT_DOUBLE_EQ(PausedTotal, firstLength);
    EXPECT_TRUE(Paused);
    EXPECT_TRUE(w.cmdLoadScenario->isEnabled() == false);
    const double secondPause = w.PauseStart;
    clock.advance(2000);   // the second pause counts only at the next resume
    EXPECT_DOUBLE_EQ(PausedTotal, firstLength);
    const double secondResume = platform::now();
    resumeFor(1000);
    EXPECT_NEAR(PausedTotal, firstLength + (secondResume - secondPause), 1e-12);
    EXPECT_EQ(w.cmdPause->text(), QStringLiteral("Resume"));
}

TEST_F(MainWindowTest, ResumeGoesOnWithTheClocksWhereTheyStood)
{
    frmRadarLand &w = radar();
    runFor(10000);   // three revolutions and a part
    const QString clockAtPause = w.lblClock->text();
    EXPECT_NE(clockAtPause, QStringLiteral("12:00:00"));
    EXPECT_EQ(w.lblRadarMode->text(), QStringLiteral("Heads-up 000"));
    w.cmdHeadingMode[1]->click();   // North-up, which a fresh start would undo
    clock.advance(60000);
    resumeFor(1);   // stops within the first revolution: no pass completes
    EXPECT_EQ(w.lblClock->text(), clockAtPause);
    EXPECT_EQ(HeadingMode, 1);
}

TEST_F(MainWindowTest, RepeatIsRefusedWhilePaused)
{
    frmRadarLand &w = radar();
    runFor(7000);
    const QString clockText = w.lblClock->text();
    const float lat = OwnVessel->Lat();
    responder.clear();
    w.cmdRepeat->click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("You are now paused. Press Resume, then you can Repeat."));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't Repeat when Paused"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(Paused);
    EXPECT_EQ(w.lblClock->text(), clockText);
    EXPECT_EQ(OwnVessel->Lat(), lat);
}

TEST_F(MainWindowTest, RepeatInScreenViewReturnsToChartViewAndStartsAfresh)
{
    frmRadarLand &w = radar();
    OwnVessel->SetSpeed(20, true);
    QString clockAtRepeat, plotClockAtRepeat;
    float latAtRepeat = 0;
    int viewAtRepeat = -1;
    clock.after(4000, [&] { w.cmdChangeMode->click(); });
    clock.after(9000, [&] {
        EXPECT_EQ(ViewMode, 1);
        EXPECT_NE(w.lblClock->text(), QStringLiteral("12:00:00"));
        // Repeat runs the loop afresh inside its own click; pause it at once.
        clock.after(1, [&] {
            clockAtRepeat = w.lblClock->text();
            plotClockAtRepeat = w.lblPlotClock->text();
            latAtRepeat = OwnVessel->Lat();
            viewAtRepeat = ViewMode;
            w.cmdPause->click();
        });
        w.cmdRepeat->click();
    });
    RunSimulation();
    EXPECT_EQ(viewAtRepeat, 0);
    EXPECT_TRUE(w.mnuChartMode->isChecked());
    EXPECT_FALSE(w.mnuScreenMode->isChecked());
    EXPECT_EQ(clockAtRepeat, QStringLiteral("12:00:00"));
    EXPECT_EQ(plotClockAtRepeat, QStringLiteral("00:00:00"));
    EXPECT_EQ(latAtRepeat, OwnVessel->StartLat());
    EXPECT_EQ(OwnVessel->ActualSpeed(), OwnVessel->StartSpeed());
    EXPECT_EQ(PausedTotal, 0.0);
    EXPECT_EQ(ScenarioClock, 0.5);
}

TEST_F(MainWindowTest, AHoldShorterThanOneTickChangesNothing)
{
    frmRadarLand &w = radar();
    w.cmdVRM->click();
    w.cmdEBL->click();
    VRM = 0.3f;
    EBLAngle = 10;
    for (QPushButton *b : {w.cmdVRMOut, w.cmdVRMIn, w.cmdEBLClockwise, w.cmdEBLCtrClock}) {
        emit b->pressed();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 40)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        emit b->released();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(VRM, 0.3f);
    EXPECT_EQ(EBLAngle, 10);
    EXPECT_FALSE(w.tmrUtility.isActive());
    EXPECT_EQ(w.HoldAction, 0);
}

TEST_F(MainWindowTest, HeldButtonsRepeatEveryTenthOfASecond)
{
    frmRadarLand &w = radar();
    w.cmdEBL->click();
    EBLAngle = 0;
    emit w.cmdEBLClockwise->pressed();
    EXPECT_TRUE(w.tmrUtility.isActive());
    EXPECT_EQ(w.tmrUtility.interval(), 100);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 350)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    emit w.cmdEBLClockwise->released();
    EXPECT_GE(EBLAngle, 2);
    EXPECT_LE(EBLAngle, 4);
    EXPECT_FALSE(w.tmrUtility.isActive());
    EXPECT_EQ(w.lblEBL->text(), QStringLiteral("EBL %1 R").arg(EBLAngle, 3, 10, QLatin1Char('0')));
}

TEST_F(MainWindowTest, VRMInStepsOnePercentFiveTimesThenFourAndStopsAtZero)
{
    frmRadarLand &w = radar();
    w.cmdVRM->click();
    const float R = CurrentRange->fRange;
    VRM = 0.2f * R;
    w.cmdVRMIn_MouseDown();
    std::vector<float> steps;
    for (int i = 0; i < 9; ++i) {
        w.tmrUtility_Timer();
        steps.push_back(VRM / R);
    }
    const std::vector<float> expected = {0.19f, 0.18f, 0.17f, 0.16f, 0.15f, 0.11f, 0.07f, 0.03f, 0.0f};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 1e-5) << i;
    w.tmrUtility_Timer();
    EXPECT_EQ(VRM, 0.0f);
    w.cmdVRM_MouseUp();
    EXPECT_EQ(w.lblVRM->text(), QStringLiteral("VRM 0.00"));
}

TEST_F(MainWindowTest, VRMOutStopsAtTheRangeAndIsNotDrawnThere)
{
    frmRadarLand &w = radar();
    w.cmdVRM->click();
    const float R = CurrentRange->fRange;
    VRM = 0.97f * R;
    w.cmdVRMOut_MouseDown();
    setHoldTicks(10);   // fast steps: 4 %
    w.tmrUtility_Timer();
    EXPECT_EQ(VRM, R);
    const QImage before = w.picScreen->seenImage();
    w.tmrUtility_Timer();
    EXPECT_EQ(VRM, R);
    EXPECT_EQ(w.picScreen->seenImage(), before);   // nothing drawn at the range edge
    w.cmdVRM_MouseUp();
    EXPECT_EQ(w.lblVRM->text(), QStringLiteral("VRM ") + QString::number(R, 'f', 2));
}

TEST_F(MainWindowTest, EBLStepsWrapWithoutEverShowing360)
{
    frmRadarLand &w = radar();
    w.cmdEBL->click();
    const struct {
        int from, ticksBefore;
        bool clockwise;
        int to;
    } cases[] = {
        {355, 5, true, 0},  {358, 5, true, 3},   {3, 5, false, 358},  {359, 0, true, 0},
        {0, 0, false, 359}, {100, 0, true, 101}, {100, 7, false, 95},
    };
    for (const auto &c : cases) {
        EBLAngle = static_cast<std::int16_t>(c.from);
        if (c.clockwise)
            w.cmdEBLClockwise_MouseDown();
        else
            w.cmdEBLCtrClock_MouseDown();
        setHoldTicks(c.ticksBefore);
        w.tmrUtility_Timer();
        EXPECT_EQ(EBLAngle, c.to) << c.from << (c.clockwise ? " cw" : " ccw");
        w.cmdEBL_MouseUp();
    }
}

TEST_F(MainWindowTest, RangeStepsStopAtTheScalesEnds)
{
    frmRadarLand &w = radar();   // the fixture offers 0.25 to 24, starting on 0.75
    for (int i = 0; i < 4; ++i)
        w.cmdRangeDown->click();
    EXPECT_EQ(CurrentRange->sRangeTitle, QStringLiteral("0.25"));
    EXPECT_EQ(w.lblRange->text(), QStringLiteral("RANGE 0.25"));
    EXPECT_TRUE(w.mnuRadarRange[0]->isChecked());
    for (int i = 0; i < 10; ++i)
        w.cmdRangeUp->click();
    EXPECT_EQ(CurrentRange->sRangeTitle, QStringLiteral("24"));
    EXPECT_EQ(w.lblRR->text(), QStringLiteral("RR 4"));
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FALSE(w.mnuRadarRange[i]->isChecked()) << i;
    EXPECT_TRUE(w.mnuRadarRange[7]->isChecked());
}

TEST_F(MainWindowTest, RangeStepsStopAtTheScenariosBand)
{
    frmRadarLand &w = radar();
    writeProgramFile(QStringLiteral("band.tsd"),
                     "DESCRIPTION Band\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\nRANGES 1.5,6,3\r\n");
    ScenarioFile = QStringLiteral("band.tsd");
    LoadScenario();
    EXPECT_EQ(CurrentRange->sRangeTitle, QStringLiteral("3"));
    const bool enabled[] = {false, false, false, true, true, true, false, false};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(w.mnuRadarRange[i]->isEnabled(), enabled[i]) << i;
        EXPECT_EQ(w.mnuRadarRange[i]->isChecked(), i == 4) << i;
    }
    for (int i = 0; i < 3; ++i)
        w.cmdRangeUp->click();
    EXPECT_EQ(CurrentRange->sRangeTitle, QStringLiteral("6"));
    for (int i = 0; i < 4; ++i)
        w.cmdRangeDown->click();
    EXPECT_EQ(CurrentRange->sRangeTitle, QStringLiteral("1.5"));
}

TEST_F(MainWindowTest, RangeChangeWhileRunningIsTakenByTheSweepAndNotWhilePaused)
{
    frmRadarLand &w = radar();
    w.mnuRadarRange_Click(5);
    EXPECT_TRUE(RangeChanged);
    RangeChanged = false;
    Paused = true;
    w.mnuRadarRange_Click(6);
    EXPECT_FALSE(RangeChanged);
    EXPECT_EQ(CurrentRange->sRangeTitle, QStringLiteral("12"));
    EXPECT_TRUE(w.picScreen->isVisible());
}

TEST_F(MainWindowTest, HeadingModesSetTheReadoutsAndTheBearingMode)
{
    frmRadarLand &w = radar();
    w.cmdEBL->click();
    EBLAngle = 30;
    std::int16_t course = 120;
    OwnVessel->SetCourse(course, true);

    w.mnuNorthUp->trigger();
    EXPECT_EQ(HeadingMode, 1);
    EXPECT_EQ(w.lblRadarMode->text(), QStringLiteral("North-up 000"));
    EXPECT_EQ(w.lblEBL->text(), QStringLiteral("EBL 150"));   // true: 30 + 120
    EXPECT_TRUE(w.mnuNorthUp->isChecked());
    EXPECT_FALSE(w.mnuHeadsUp->isChecked());

    w.mnuHeadsUp->trigger();
    EXPECT_EQ(w.lblRadarMode->text(), QStringLiteral("Heads-up 000"));
    EXPECT_EQ(w.lblEBL->text(), QStringLiteral("EBL 030 R"));
    w.cmdEBLRelative->click();
    EXPECT_EQ(w.lblRadarMode->text(), QStringLiteral("Heads-up 120"));
    EXPECT_EQ(w.lblEBL->text(), QStringLiteral("EBL 150"));
    w.cmdEBLRelative->click();
    EXPECT_EQ(w.lblRadarMode->text(), QStringLiteral("Heads-up 000"));

    course = 7;
    OwnVessel->SetCourse(course, true);
    w.mnuCourseUp->trigger();
    EXPECT_EQ(HeadingMode, 3);
    EXPECT_EQ(CourseUpReference, 7);
    EXPECT_EQ(w.lblRadarMode->text(), QStringLiteral("Course-up 007"));
    EXPECT_EQ(w.lblEBL->text(), QStringLiteral("EBL 037"));
    w.cmdEBLRelative->click();   // flips in any mode
    EXPECT_EQ(w.lblEBL->text(), QStringLiteral("EBL 030 R"));
    EXPECT_EQ(w.lblRadarMode->text(), QStringLiteral("Course-up 007"));
    EXPECT_TRUE(w.mnuCourseUp->isChecked());
}

TEST_F(MainWindowTest, PlottingOffAndOnResetsThePlotClock)
{
    frmRadarLand &w = radar();
    runFor(8000);
    EXPECT_NE(w.lblPlotClock->text(), QStringLiteral("00:00:00"));
    w.cmdPlot->click();
    EXPECT_FALSE(PlotOn);
    EXPECT_EQ(w.lblPlot->text(), QStringLiteral("Plot Off"));
    EXPECT_TRUE(w.lblPlotClock->isHidden());
    EXPECT_FALSE(w.cmdFreq->isEnabled());
    w.cmdPlot->click();
    EXPECT_TRUE(PlotOn);
    EXPECT_EQ(PlotClock, 0.0);
    EXPECT_EQ(w.lblPlotClock->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(w.lblPlotClock->isHidden());
    EXPECT_EQ(w.lblPlot->text(), QStringLiteral("Plot ON Continuous"));

    const char *cycle[] = {"Plot ON 3 min", "Plot ON 6 min", "Plot ON 12 min", "Plot ON continuous"};
    const int intervals[] = {3, 6, 12, 0};
    for (int i = 0; i < 4; ++i) {
        w.cmdFreq->click();
        EXPECT_EQ(w.lblPlot->text(), QString::fromLatin1(cycle[i]));
        EXPECT_EQ(PlotInterval, intervals[i]);
    }
    w.cmdFreq->click();
    w.cmdPlot->click();
    w.cmdPlot->click();
    EXPECT_EQ(w.lblPlot->text(), QStringLiteral("Plot ON 3 min"));
}

TEST_F(MainWindowTest, PanningStopsWithABeepAtTheChartsEdge)
{
    frmRadarLand &w = radar();
    int beeps = 0;
    platform::setBeepHook([&] { ++beeps; });
    w.picFrame->resize(600, 600);   // larger than the 200 x 200 fixture chart
    w.picChart->move(0, 0);
    w.cmdPan_MouseDown(6);   // up: the top edge is in the frame already
    w.tmrUtility_Timer();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(w.picChart->y(), 0);
    w.cmdPan_MouseDown(7);   // left
    w.tmrUtility_Timer();
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(w.picChart->x(), 0);

    // The fixture chart is smaller than the frame: no room to pan down or right either.
    w.cmdPan_MouseDown(5);
    w.tmrUtility_Timer();
    w.cmdPan_MouseDown(8);
    w.tmrUtility_Timer();
    EXPECT_EQ(beeps, 4);
    w.cmdPan_MouseUp();
    EXPECT_EQ(w.HoldAction, 0);
    EXPECT_TRUE(w.tmrUtility.isActive());   // released: the timer goes on doing nothing
    w.tmrUtility_Timer();
    EXPECT_EQ(beeps, 4);
    platform::setBeepHook({});
}

TEST_F(MainWindowTest, PanningMovesALargeChartByAHundredTwips)
{
    frmRadarLand &w = radar();
    int beeps = 0;
    platform::setBeepHook([&] { ++beeps; });
    w.picFrame->resize(600, 600);
    w.picChart->resize(2000, 2000);   // larger than the frame both ways
    w.picChart->move(0, 0);
    w.cmdPan_MouseDown(5);   // down: 100 twips a tick, 15 twips a pixel, to the nearest pixel
    w.tmrUtility_Timer();
    EXPECT_EQ(w.picChart->y(), -7);
    w.tmrUtility_Timer();
    EXPECT_EQ(w.picChart->y(), -13);
    w.tmrUtility_Timer();
    EXPECT_EQ(w.picChart->y(), -20);   // three ticks are exactly 300 twips
    w.cmdPan_MouseDown(8);             // right
    for (int i = 0; i < 3; ++i)
        w.tmrUtility_Timer();
    EXPECT_EQ(w.picChart->x(), -20);
    w.cmdPan_MouseDown(6);   // up: it goes on while the top lies more than 100 twips above the frame
    w.tmrUtility_Timer();
    w.tmrUtility_Timer();
    EXPECT_EQ(w.picChart->y(), -7);
    EXPECT_EQ(beeps, 0);
    w.tmrUtility_Timer();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(w.picChart->y(), -7);
    w.cmdPan_MouseDown(7);   // left, back by the same steps
    for (int i = 0; i < 2; ++i)
        w.tmrUtility_Timer();
    EXPECT_EQ(w.picChart->x(), -7);
    EXPECT_EQ(beeps, 1);
    // Centring on the own ship and panning from there add up the same way.
    w.cmdCenter->click();
    const QPoint centred = w.picChart->pos();
    w.cmdPan_MouseDown(5);
    for (int i = 0; i < 30; ++i)
        w.tmrUtility_Timer();
    EXPECT_EQ(w.picChart->y(), centred.y() - 200);   // 3000 twips
    platform::setBeepHook({});
}

TEST_F(MainWindowTest, ScreenViewRadarIsASquareOfTheSmallerSide)
{
    frmRadarLand &w = radar();
    w.cmdChangeMode->click();
    EXPECT_EQ(ViewMode, 1);
    EXPECT_EQ(RadarScale, 2.0f);
    EXPECT_FALSE(w.picFrame->isVisible());
    EXPECT_FALSE(w.pnlPan->isVisible());
    for (const QSize size : {QSize(1400, 700), QSize(900, 900)}) {
        w.resize(size);
        QCoreApplication::processEvents();
        const double clientW = platform::pixelsToTwips(w.width());
        const double clientH = platform::pixelsToTwips(w.height() - w.menuBar()->sizeHint().height());
        const double byWidth = clientW - platform::widthTw(w.pnlControls1) - 300;
        const double side = std::min(byWidth, clientH - 200);
        EXPECT_EQ(w.picScreen->width(), w.picScreen->height());
        EXPECT_NEAR(platform::widthTw(w.picScreen), side, 15) << size.width() << "x" << size.height();
    }
    w.cmdChangeMode->click();
    EXPECT_EQ(ViewMode, 0);
    EXPECT_EQ(RadarScale, 1.0f);
    EXPECT_TRUE(w.picFrame->isVisible());
}

// The echo width factor belongs to the view, however the view was changed.
TEST_F(MainWindowTest, EchoWidthFollowsTheViewHoweverItChanges)
{
    frmRadarLand &w = radar();
    const struct {
        const char *how;
        std::function<void()> change;
        int view;
        float scale;
    } steps[] = {
        {"mode button", [&] { w.cmdChangeMode->click(); }, 1, 2.0f},
        {"Chart View item", [&] { w.mnuChartMode->trigger(); }, 0, 1.0f},
        {"Radar View item", [&] { w.mnuScreenMode->trigger(); }, 1, 2.0f},
        {"Repeat",
         [&] {
             clock.after(10, [&] { w.cmdPause->click(); });
             w.cmdRepeat->click();
         },
         0, 1.0f},
        {"mode button again", [&] { w.cmdChangeMode->click(); }, 1, 2.0f},
        {"mode button back", [&] { w.cmdChangeMode->click(); }, 0, 1.0f},
    };
    for (const auto &step : steps) {
        step.change();
        EXPECT_EQ(ViewMode, step.view) << step.how;
        EXPECT_EQ(RadarScale, step.scale) << step.how;
    }
}

// A hold button reached with Tab and held with the space bar repeats until the key is released;
// then the focus goes back to the radar screen.
TEST_F(MainWindowTest, AHoldReachedByTabLastsUntilItsRelease)
{
    frmRadarLand &w = radar();
    w.show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&w);   // focus changes as for a user
    ASSERT_TRUE(w.isActiveWindow());
    w.cmdEBL->click();
    w.cmdVRM->click();
    const float R = CurrentRange->fRange;
    const struct {
        QPushButton *button;
        int direction;
        bool ebl;
    } holds[] = {
        {w.cmdEBLClockwise, +1, true},
        {w.cmdEBLCtrClock, -1, true},
        {w.cmdVRMOut, +1, false},
        {w.cmdVRMIn, -1, false},
    };
    for (const auto &h : holds) {
        SCOPED_TRACE(h.button->text().toStdString());
        EBLAngle = 100;
        VRM = 0.5f * R;
        h.button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(h.button->hasFocus());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(h.button, &press);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 350)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(w.tmrUtility.isActive());
        EXPECT_NE(w.HoldAction, 0);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(h.button, &release);
        EXPECT_FALSE(w.tmrUtility.isActive());
        EXPECT_EQ(w.HoldAction, 0);
        const double steps = h.ebl ? (EBLAngle - 100) * h.direction : (VRM / R - 0.5) * 100 * h.direction;
        EXPECT_GE(steps, 1.9);
        EXPECT_LE(steps, 4.1);
        EXPECT_TRUE(w.picScreen->hasFocus());
    }
}

TEST_F(MainWindowTest, RightClickReadoutsForPreparingScenarios)
{
    frmRadarLand &w = radar();
    responder.clear();
    w.picChart_MouseDown(platform::mouse::RightButton, platform::mouse::ShiftKey, 1.25, 0.5);
    w.picChart_MouseDown(platform::mouse::RightButton, platform::mouse::CtrlKey, 1.35, 1.0);   // low land
    w.picChart_MouseDown(platform::mouse::RightButton, platform::mouse::ShiftKey | platform::mouse::CtrlKey, 1, 1);
    w.picChart_MouseDown(platform::mouse::LeftButton, platform::mouse::ShiftKey, 1, 1);
    w.picScreen_MouseDown(platform::mouse::RightButton, platform::mouse::ShiftKey, -0.5, 2);
    w.picScreen_MouseDown(platform::mouse::RightButton, platform::mouse::CtrlKey, -0.5, 2);
    EXPECT_EQ(responder.messageTexts(), QStringList({"lon: 1.25 lat: 0.5", "color Hex C0E8F0", "lon: -0.5 lat: 2"}));
}

TEST_F(MainWindowTest, TideMenuSwitchesTheDryingAreaAndItsCheckMarks)
{
    frmRadarLand &w = radar();
    EXPECT_TRUE(w.mnuTideHigh->isChecked());
    w.mnuTideLow->trigger();
    EXPECT_TRUE(TideLow);
    EXPECT_TRUE(w.mnuTideLow->isChecked());
    EXPECT_FALSE(w.mnuTideHigh->isChecked());
    w.mnuTideHigh->trigger();
    EXPECT_FALSE(TideLow);
    EXPECT_TRUE(w.mnuTideHigh->isChecked());
    EXPECT_FALSE(w.mnuTideLow->isChecked());
}

TEST_F(MainWindowTest, ExitAndClosingTheWindowEndTheProgram)
{
    frmRadarLand &w = radar();
    EXPECT_THROW(w.mnuExit->trigger(), platform::ProcessEnded);
    EXPECT_EQ(processEnd.count(), 1);
    // Closing goes through the window system's event, so the end surfaces at the next yield.
    w.close();
    EXPECT_THROW(platform::rethrowDeferredException(), platform::ProcessEnded);
    EXPECT_EQ(processEnd.count(), 2);
}

// With the real clock: a mouse click on a button, queued while a revolution runs, is handled
// within one beam, not after the revolution.
TEST_F(MainWindowTest, AClickDuringTheSweepIsHandledWithinABeam)
{
    frmRadarLand &w = radar();
    platform::setClock(nullptr);
    QElapsedTimer sinceStart;
    qint64 queuedAt = -1, handledAt = -1;
    const bool ringsBefore = RangeRingsOn;
    QPushButton *button = w.cmdRangeRings;
    QObject::connect(button, &QPushButton::clicked, &w, [&] { handledAt = sinceStart.elapsed(); });
    QTimer::singleShot(400, &w, [&] {
        // What the window system delivers for a click: a press and a release, in the queue.
        const QPointF at = QRectF(button->rect()).center();
        const QPointF global = button->mapToGlobal(at);
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
        queuedAt = sinceStart.elapsed();
    });
    QTimer::singleShot(1200, &w, [] { Paused = true; });
    sinceStart.start();
    Sweep();
    platform::setClock(&clock);
    ASSERT_GE(queuedAt, 0);
    ASSERT_GE(handledAt, queuedAt) << "the click was not handled during the revolution";
    EXPECT_LE(handledAt - queuedAt, 9);   // one beam takes 8.5 ms
    EXPECT_LT(queuedAt, 450);             // the timer itself was served during the sweep
    EXPECT_LT(handledAt, 1200);
    EXPECT_NE(RangeRingsOn, ringsBefore);
}

// The grounding message appears while a hold button is down: the box takes the mouse's release,
// and the hold ends as the box opens. Nothing goes on repeating behind it or after it.
TEST_F(MainWindowTest, AMessageDuringAHoldEndsTheHold)
{
    frmRadarLand &w = radar();
    int beeps = 0;
    platform::setBeepHook([&] { ++beeps; });
    w.cmdEBL->click();
    w.cmdVRM->click();
    w.picFrame->resize(100, 100);   // half the fixture chart: room to pan every way
    const struct {
        QPushButton *button;
    } holds[] = {
        {w.cmdEBLClockwise}, {w.cmdEBLCtrClock}, {w.cmdVRMOut}, {w.cmdVRMIn}, {w.cmdRight}, {w.cmdDown},
    };
    for (const auto &h : holds) {
        SCOPED_TRACE(h.button->toolTip().isEmpty() ? h.button->text().toStdString()
                                                   : h.button->toolTip().toStdString());
        EBLAngle = 100;
        VRM = 0.5f * CurrentRange->fRange;
        w.setChartPlaceTw(-600, -600);
        // Under way on the low land east of the start.
        OwnVessel->Lon(1.35f);
        OwnVessel->SetSpeed(5, true);
        responder.clear();

        const QPointF at = QRectF(h.button->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, h.button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(h.button, &press);
        ASSERT_NE(w.HoldAction, 0);
        w.tmrUtility_Timer();   // one step while held
        const QPointF chartWhenMessaged = w.chartPlaceTw();
        const std::int16_t eblWhenMessaged = EBLAngle;
        const float vrmWhenMessaged = VRM;

        Sweep();
        ASSERT_EQ(responder.messages().size(), 1u);
        ASSERT_TRUE(responder.lastMessage().title.startsWith(QStringLiteral("ON THE BEACH! ")));
        EXPECT_EQ(w.HoldAction, 0);
        EXPECT_FALSE(h.button->isDown());
        for (int tick = 0; tick < 10; ++tick)
            w.tmrUtility_Timer();
        EXPECT_EQ(EBLAngle, eblWhenMessaged);
        EXPECT_EQ(VRM, vrmWhenMessaged);
        EXPECT_EQ(w.chartPlaceTw(), chartWhenMessaged);
    }
    EXPECT_EQ(beeps, 0);
    platform::setBeepHook({});
}

// The buttons that show only a picture say in their tips what they do, as the others say it in
// their captions; the chart scan button with its own words.
TEST_F(MainWindowTest, EveryPictureButtonShowsATipOfWhatItDoes)
{
    frmRadarLand &w = radar();
    w.show();
    EXPECT_EQ(w.cmdChartScan->toolTip(), QStringLiteral("show/hide radar scan on chart"));
    int seen = 0;
    for (const int view : {0, 1}) {
        if (view == 1)
            w.mnuScreenMode->trigger();
        QCoreApplication::processEvents();
        for (QPushButton *b : w.centralWidget()->findChildren<QPushButton *>()) {
            if (!b->text().isEmpty() || !b->isVisible())
                continue;
            SCOPED_TRACE(b->objectName().toStdString() + " at " + std::to_string(b->x()) + ","
                         + std::to_string(b->y()));
            ++seen;
            // What hovering delivers: the tip event at the pointer.
            const QPoint at = b->rect().center();
            QHelpEvent hover(QEvent::ToolTip, at, b->mapToGlobal(at));
            QCoreApplication::sendEvent(b, &hover);
            EXPECT_FALSE(b->toolTip().isEmpty());
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), b->toolTip());
            QToolTip::hideText();
        }
    }
    // Chart View: four view buttons and five pan buttons; Radar View: three view buttons.
    EXPECT_EQ(seen, 12);
}
