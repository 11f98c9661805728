// The radar window's scope controls: the EBL and VRM hold buttons with their repeat timer, the
// range steps, cursor mode's clicks, bearings and presentation, plot interval, heading line,
// vessel options and menus, the layout, the help buttons, and redraws that move nothing.
#include "PlotFixture.h"
#include "support/EnvSetting.h"
#include "support/widgets/ScreenPixels.h"

#include "plotwake/frmTrueView.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/widgets/WidgetTwips.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace modRadar;
using testsupport::polar;
using testsupport::SeenPicture;

namespace {

constexpr platform::ColourValue Green = 0x00FF00;

class PlotScopeControlsTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        initPlot();
        runDefault();
    }

    // A press and a release of the left mouse button on a button, as the desktop delivers them.
    static void mouse(QWidget *button, QEvent::Type type)
    {
        const QPointF at(button->width() / 2.0, button->height() / 2.0);
        QMouseEvent e(type, at, button->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
    static void press(QWidget *b) { mouse(b, QEvent::MouseButtonPress); }
    static void release(QWidget *b) { mouse(b, QEvent::MouseButtonRelease); }

    // A click on the scope at a bearing and distance from the own ship.
    static void clickScope(double bearing, double distance)
    {
        const QPointF p = polar(position(0).Lon, position(0).Lat, bearing, distance);
        emit radar().picRadarCRT->mousePressed(platform::mouse::LeftButton, 0, p.x(), p.y());
    }
};

}   // namespace

TEST_F(PlotScopeControlsTest, HoldingEBLClockwiseForASecondStepsOneDegreeFiveTimesThenFive)
{
    frmRadar &w = radar();
    w.cmdEBL->click();
    ASSERT_TRUE(EBLOn);
    EBLBearing = 358;
    press(w.cmdEBLClock);
    EXPECT_TRUE(w.tmrUtility.isActive());
    EXPECT_EQ(w.tmrUtility.interval(), 100);
    EXPECT_EQ(UtilityAction, 3);
    const float expected[] = {359, 0, 1, 2, 3, 8, 13, 18, 23, 28};
    for (float e : expected) {
        w.tmrUtility_Timer();
        EXPECT_EQ(EBLBearing, e);
    }
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 028 RELATIVE"));
    release(w.cmdEBLClock);
    EXPECT_FALSE(w.tmrUtility.isActive());
    EXPECT_EQ(UtilityAction, 0);
    EXPECT_EQ(w.HoldRepeatCount, 0);

    // Anticlockwise through north, and a fresh hold starts slow again.
    EBLBearing = 2;
    press(w.cmdEBLCtrClock);
    const float back[] = {1, 0, 359, 358, 357, 352};
    for (float e : back) {
        w.tmrUtility_Timer();
        EXPECT_EQ(EBLBearing, e);
    }
    release(w.cmdEBLCtrClock);
    // The line follows: 352 on the screen, from the own ship to the rim.
    EXPECT_NEAR(w.lneEBL->x2(), 12 * std::sin(352 * M_PI / 180), 0.05);
    EXPECT_NEAR(w.lneEBL->y2(), position(0).Lat + 12 * std::cos(352 * M_PI / 180), 0.05);
}

TEST_F(PlotScopeControlsTest, HoldingVRMInOrOutStepsByTheRangeAndNeverLeavesIt)
{
    frmRadar &w = radar();
    w.cmdVRM->click();
    ASSERT_TRUE(VRMOn);
    // At 12 nm steps of 0.12 nm: 0.20 goes to 0.08, then stays (0.08 is not above 0.12).
    VRMRange = 0.2f;
    press(w.cmdVRMIn);
    EXPECT_EQ(UtilityAction, 2);
    w.tmrUtility_Timer();
    EXPECT_NEAR(VRMRange, 0.08f, 1e-6);
    for (int t = 0; t < 7; ++t)
        w.tmrUtility_Timer();
    EXPECT_NEAR(VRMRange, 0.08f, 1e-6);
    EXPECT_EQ(w.lblCRTVRM->text(), QStringLiteral("VRM 0.08"));
    release(w.cmdVRMIn);
    EXPECT_FALSE(w.tmrUtility.isActive());

    VRMRange = 11.5f;
    press(w.cmdVRMOut);
    const float expected[] = {11.62f, 11.74f, 11.86f, 11.98f, 11.98f, 11.98f, 11.98f};
    for (float e : expected) {
        w.tmrUtility_Timer();
        EXPECT_NEAR(VRMRange, e, 1e-4);
        EXPECT_LE(VRMRange, RadarRange);
    }
    release(w.cmdVRMOut);
    EXPECT_NEAR(w.shpVRM->width(), 2 * 11.98, 0.1);
    EXPECT_EQ(w.lblCRTVRM->text(), QStringLiteral("VRM 11.98"));

    // Outward from 1: 1 % of the range five times, then 4 %.
    VRMRange = 1;
    press(w.cmdVRMOut);
    for (int t = 0; t < 6; ++t)
        w.tmrUtility_Timer();
    release(w.cmdVRMOut);
    EXPECT_NEAR(VRMRange, 1 + 5 * 0.12 + 0.48, 1e-4);
}

// A message (the collision warning, say) appears while a hold button is down: the box takes the
// mouse's release, and the hold ends as the box opens instead of repeating on behind it.
TEST_F(PlotScopeControlsTest, AMessageDuringAHoldEndsTheHold)
{
    frmRadar &w = radar();
    w.cmdEBL->click();
    w.cmdVRM->click();
    for (QPushButton *button : {w.cmdEBLClock, w.cmdEBLCtrClock, w.cmdVRMIn, w.cmdVRMOut}) {
        SCOPED_TRACE(button->text().toStdString());
        EBLBearing = 100;
        VRMRange = 6;
        press(button);
        ASSERT_TRUE(w.tmrUtility.isActive());
        w.tmrUtility_Timer();
        const float ebl = EBLBearing, vrm = VRMRange;
        platform::msgBox(QStringLiteral("Collision!"));
        EXPECT_FALSE(w.tmrUtility.isActive());
        EXPECT_EQ(UtilityAction, 0);
        EXPECT_FALSE(button->isDown());
        // The release the box took never comes; a later one changes nothing.
        release(button);
        EXPECT_EQ(EBLBearing, ebl);
        EXPECT_EQ(VRMRange, vrm);
    }
    EXPECT_TRUE(responder.messageTexts().filter(QStringLiteral("utility timer")).isEmpty());
}

TEST_F(PlotScopeControlsTest, HoldButtonsDoNothingWhileTheirLineIsOffAndAStrayTickIsReported)
{
    frmRadar &w = radar();
    ASSERT_FALSE(EBLOn);
    ASSERT_FALSE(VRMOn);
    EXPECT_FALSE(w.cmdEBLClock->isEnabled());
    EXPECT_FALSE(w.cmdVRMIn->isEnabled());
    for (QPushButton *b : {w.cmdEBLClock, w.cmdEBLCtrClock, w.cmdVRMIn, w.cmdVRMOut}) {
        press(b);
        EXPECT_FALSE(w.tmrUtility.isActive());
        w.cmdEBLClock_MouseDown();
        w.cmdVRMOut_MouseDown();
        EXPECT_FALSE(w.tmrUtility.isActive());
        EXPECT_EQ(UtilityAction, 0);
    }
    // Switched on and off again: enabled, then disabled with the line.
    w.cmdEBL->click();
    EXPECT_TRUE(w.cmdEBLClock->isEnabled());
    w.cmdEBL->click();
    EXPECT_FALSE(w.cmdEBLClock->isEnabled());

    EBLBearing = 10;
    VRMRange = 3;
    w.tmrUtility_Timer();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text,
              QStringLiteral("Error - utility timer running when no movement in progress!"));
    EXPECT_EQ(responder.lastMessage().buttons, platform::MsgButtons::OK);
    EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::None);
    EXPECT_EQ(responder.lastMessage().title, platform::programTitle());
    EXPECT_EQ(EBLBearing, 10.0f);
    EXPECT_EQ(VRMRange, 3.0f);
}

TEST_F(PlotScopeControlsTest, RangeStepsRedrawAtOnceAndPullTheVRMInOnTheWayDown)
{
    frmRadar &w = radar();
    frmRadarMDI &m = mdi();
    w.cmdVRM->click();
    VRMRange = 10;
    w.VRMForceOn = false;
    w.cmdRangeDown->click();
    EXPECT_EQ(RadarRange, 6.0f);
    EXPECT_EQ(RangeIndex, 6);
    EXPECT_TRUE(m.mnuRange[6]->isChecked());
    EXPECT_FALSE(m.mnuRange[7]->isChecked());
    EXPECT_EQ(VRMRange, 6.0f);
    EXPECT_EQ(w.lblCRTVRM->text(), QStringLiteral("VRM 6.00"));
    EXPECT_EQ(w.lblCRTRange->text(), QStringLiteral("RANGE  6"));
    EXPECT_EQ(w.lblRR->text(), QStringLiteral("RR  1"));
    EXPECT_EQ(EchoWidth, 3);
    EXPECT_TRUE(w.VRMForceOn);
    EXPECT_NEAR(w.shpVRM->width(), 12.0, 0.1);
    // C, 3 nm astern, is at once half-way to the rim on the new scale.
    const platform::SurfaceLine *c = w.lneVessel[2];
    EXPECT_NEAR((c->y1() + c->y2()) / 2, -3.0, 0.05);
    EXPECT_NEAR((c->x1() + c->x2()) / 2, 0.0, 0.05);

    // A step up never changes the VRM.
    w.cmdRangeUp->click();
    EXPECT_EQ(RadarRange, 12.0f);
    EXPECT_EQ(VRMRange, 6.0f);
    EXPECT_EQ(w.lblCRTRange->text(), QStringLiteral("RANGE  12"));

    // At either end nothing changes and nothing is redrawn, but the VRM is forced on.
    for (int i = 0; i < 7; ++i)
        w.cmdRangeDown->click();
    ASSERT_EQ(RadarRange, 0.125f);
    EXPECT_EQ(w.lblCRTRange->text(), QStringLiteral("RANGE  .125"));
    EXPECT_EQ(VRMRange, 0.125f);
    const auto unchangedAtTheEnd = [&](QPushButton *button, float range, std::int16_t index) {
        w.picRadarCRT->drawPoint(w.picRadarCRT->scaleLeft() + 0.01 * range, w.picRadarCRT->scaleTop() - 0.01 * range,
                                 0x0000FF);
        const QImage before = w.picRadarCRT->seenImage();
        const QString readout = w.lblCRTRange->text();
        w.VRMForceOn = false;
        button->click();
        EXPECT_EQ(RadarRange, range);
        EXPECT_EQ(RangeIndex, index);
        EXPECT_TRUE(m.mnuRange[index]->isChecked());
        EXPECT_EQ(w.lblCRTRange->text(), readout);
        EXPECT_TRUE(w.picRadarCRT->seenImage() == before);
        EXPECT_TRUE(w.VRMForceOn);
    };
    unchangedAtTheEnd(w.cmdRangeDown, 0.125f, 0);
    for (int i = 0; i < 9; ++i)
        w.cmdRangeUp->click();
    ASSERT_EQ(RadarRange, 36.0f);
    EXPECT_EQ(EchoWidth, 1);
    unchangedAtTheEnd(w.cmdRangeUp, 36.0f, 9);
    // RangeDown and RangeUp themselves stop at the table's ends.
    RangeUp();
    EXPECT_EQ(RangeIndex, 9);
}

TEST_F(PlotScopeControlsTest, CursorModeClicksSetTheEBLAndVRMThatTheirButtonsThenShow)
{
    frmRadar &w = radar();
    frmRadarMDI &m = mdi();
    w.cmdEBL->click();   // on in keys mode
    EBLBearing = 90;
    VRMRange = 5;
    w.optCursorMode->click();
    EXPECT_EQ(CursorMode, 1);
    EXPECT_TRUE(m.mnuCursorMode->isChecked());
    EXPECT_FALSE(m.mnuKeysMode->isChecked());
    EXPECT_EQ(w.picRadarCRT->cursor().shape(), Qt::UpArrowCursor);
    EXPECT_FALSE(w.lblRange->isHidden());
    EXPECT_FALSE(w.lblBearing->isHidden());
    EXPECT_TRUE(w.lneHCursor->isVisible());
    EXPECT_TRUE(w.lneVCursor->isVisible());
    // The cross sits on the EBL at the VRM's range, 5 % of the range each way.
    EXPECT_NEAR(CursorX, 5, 1e-6);
    EXPECT_NEAR(CursorY, position(0).Lat, 1e-6);
    EXPECT_NEAR(w.lneHCursor->x1(), 5 - 0.6, 0.05);
    EXPECT_NEAR(w.lneHCursor->x2(), 5 + 0.6, 0.05);

    // 359.7 degrees counts as north.
    clickScope(359.7, 5);
    EXPECT_EQ(EBLBearing, 0.0f);
    EXPECT_EQ(w.lblBearing->text(), QStringLiteral("B 000"));
    EXPECT_EQ(w.lblRange->text(), QStringLiteral("R 5.00"));
    EXPECT_NEAR(VRMRange, 5.0f, 0.01);
    EXPECT_TRUE(w.EBLForceOn);
    EXPECT_TRUE(w.VRMForceOn);

    // Outside the range circle a click does nothing.
    clickScope(200, 12.5);
    EXPECT_EQ(EBLBearing, 0.0f);
    EXPECT_EQ(w.lblRange->text(), QStringLiteral("R 5.00"));

    // The EBL is on already: pressed after a click it shows the clicked bearing, pressed again
    // it goes off.
    clickScope(45, 6);
    EXPECT_NEAR(w.lneVCursor->x1(), 6 * std::sin(M_PI / 4), 0.05);
    w.cmdEBL->click();
    EXPECT_TRUE(EBLOn);
    EXPECT_FALSE(w.EBLForceOn);
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 045 RELATIVE"));
    EXPECT_NEAR(w.lneEBL->x2(), 12 * std::sin(M_PI / 4), 0.05);
    w.cmdEBL->click();
    EXPECT_FALSE(EBLOn);
    EXPECT_FALSE(w.lneEBL->isVisible());
    // The hold buttons keep their state in cursor mode.
    EXPECT_TRUE(w.cmdEBLClock->isEnabled());

    w.cmdVRM->click();
    EXPECT_TRUE(VRMOn);
    EXPECT_TRUE(m.mnuVRM->isChecked());
    EXPECT_EQ(w.lblCRTVRM->text(), QStringLiteral("VRM 6.00"));
    EXPECT_NEAR(w.shpVRM->width(), 12.0, 0.05);

    w.optKeysMode->click();
    EXPECT_EQ(CursorMode, 0);
    EXPECT_TRUE(m.mnuKeysMode->isChecked());
    EXPECT_FALSE(w.lneHCursor->isVisible());
    EXPECT_TRUE(w.lblRange->isHidden());
    EXPECT_EQ(w.picRadarCRT->cursor().shape(), Qt::ArrowCursor);
    clickScope(90, 3);
    EXPECT_NEAR(EBLBearing, 45.0f, 0.5);
}

TEST_F(PlotScopeControlsTest, TheBearingsButtonCyclesTheModeAndTheFiguresFollowAtOnce)
{
    frmRadar &w = radar();
    frmRadarMDI &m = mdi();
    w.cmdEBL->click();
    EBLBearing = 350;
    motion(0).ActualCourse = 300;
    radar().cmdPause->click();   // a pause: the figures still follow

    w.cmdHeading->click();
    EXPECT_EQ(modShoalmarkCommon::BearingMode, QStringLiteral("COURSE"));
    EXPECT_TRUE(m.mnuBearingCourse->isChecked());
    EXPECT_FALSE(m.mnuBearingRelative->isChecked());
    EXPECT_EQ(w.lblMode->text(), QStringLiteral("Heads-up COURSE"));
    const QStringList course{w.lbl000->text(), w.lbl090->text(), w.lbl180->text(), w.lbl270->text()};
    EXPECT_EQ(course, (QStringList{"300", "030", "120", "210"}));
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 290 COURSE"));
    // Heads-up with true bearings: a dot a degree, no ticks.
    const VesselPosition own = position(0);
    const QPointF tick45 = polar(own.Lon, own.Lat, 45, 0.94 * 12);
    EXPECT_EQ(SeenPicture(*w.picRadarCRT).countAround(tick45, 0.1, Green), 0);

    w.cmdHeading->click();
    EXPECT_EQ(modShoalmarkCommon::BearingMode, QStringLiteral("RELATIVE"));
    EXPECT_TRUE(m.mnuBearingRelative->isChecked());
    const QStringList relative{w.lbl000->text(), w.lbl090->text(), w.lbl180->text(), w.lbl270->text()};
    EXPECT_EQ(relative, (QStringList{"000", "090", "180", "270"}));
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 350 RELATIVE"));
    EXPECT_TRUE(SeenPicture(*w.picRadarCRT).near(tick45, Green));

    modShoalmarkCommon::BearingMode = QStringLiteral("anything");
    w.cmdHeading->click();
    EXPECT_EQ(modShoalmarkCommon::BearingMode, QStringLiteral("COURSE"));

    // North-up with relative bearings: the relative bearings of north, east, south and west.
    modShoalmarkCommon::BearingMode = QStringLiteral("RELATIVE");
    NorthUp = true;
    motion(0).ActualCourse = 100;
    DrawRadarScreen(position(0));
    RefreshRadarPicture(TargetSteps::Never);
    const QStringList north{w.lbl000->text(), w.lbl090->text(), w.lbl180->text(), w.lbl270->text()};
    EXPECT_EQ(north, (QStringList{"260", "350", "080", "170"}));
    EXPECT_EQ(w.lblMode->text(), QStringLiteral("North-up RELATIVE"));
    EXPECT_NEAR(w.lneSHL->x2(), 12 * std::sin(100 * M_PI / 180), 0.05);
    // Steering north, the figure at the top is the relative bearing of north: 000, never 360.
    motion(0).ActualCourse = 0;
    RefreshRadarPicture(TargetSteps::Never);
    const QStringList ahead{w.lbl000->text(), w.lbl090->text(), w.lbl180->text(), w.lbl270->text()};
    EXPECT_EQ(ahead, (QStringList{"000", "090", "180", "270"}));
}

TEST_F(PlotScopeControlsTest, PlotIntervalHeadingLineNavDataPauseAndPlotKeepTheirReadoutsAndMenus)
{
    frmRadar &w = radar();
    frmRadarMDI &m = mdi();
    const char *captions[] = {"Plot 3 minutes", "Plot 6 minutes", "Plot 12 minutes", "Plot Continuous"};
    for (int k = 0; k < 4; ++k) {
        w.cmdFreq->click();
        const int index = (k + 1) % 4;
        EXPECT_EQ(PlotFrequencyIndex, index);
        EXPECT_EQ(w.lblPlot->text(), QLatin1String(captions[k]));
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(m.mnuPlotFrequency[i]->isChecked(), i == index) << "press " << k << ", item " << i;
    }

    ASSERT_TRUE(HeadingLineOn);
    w.cmdSHL->click();
    EXPECT_FALSE(HeadingLineOn);
    EXPECT_FALSE(w.lneSHL->isVisible());
    EXPECT_FALSE(m.mnuSHL->isChecked());
    w.cmdSHL->click();
    EXPECT_TRUE(w.lneSHL->isVisible());
    EXPECT_TRUE(m.mnuSHL->isChecked());

    ASSERT_FALSE(w.lblVesselData->isHidden());
    w.cmdNav->click();
    EXPECT_TRUE(w.lblVesselData->isHidden());
    w.cmdNav->click();
    EXPECT_FALSE(w.lblVesselData->isHidden());

    EXPECT_TRUE(m.mnuPlotOnOff->isChecked());   // the default demo pressed Plot
    w.cmdPlot->click();
    EXPECT_FALSE(m.mnuPlotOnOff->isChecked());
    w.cmdPause->click();
    EXPECT_TRUE(m.mnuPause->isChecked());
    w.cmdPause->click();
    EXPECT_FALSE(m.mnuPause->isChecked());
}

TEST_F(PlotScopeControlsTest, AHeadingLineSwitchedOnShowsThePresentHeadingAfterAModeChangeWhileItWasOff)
{
    frmRadar &w = radar();
    const struct {
        const char *name;
        std::function<void()> toggle;
    } switches[] = {
        {"button", [&] { w.cmdSHL->click(); }},
        {"menu", [&] { mdi().mnuSHL->trigger(); }},
    };
    motion(0).ActualCourse = 45;
    w.cmdPause->click();   // no tick comes to put it right
    for (const auto &sw : switches) {
        const VesselPosition own = position(0);
        mdi().mnuNorthup->trigger();
        ASSERT_NEAR(w.lneSHL->x2() - own.Lon, 12 * std::sin(45 * M_PI / 180), 0.05) << sw.name;
        sw.toggle();
        ASSERT_FALSE(w.lneSHL->isVisible()) << sw.name;
        // Heads-up while the line is off: on again, it points straight up.
        mdi().mnuHeadsUp->trigger();
        sw.toggle();
        EXPECT_TRUE(w.lneSHL->isVisible()) << sw.name;
        EXPECT_NEAR(w.lneSHL->x2(), own.Lon, 0.05) << sw.name;
        EXPECT_NEAR(w.lneSHL->y2() - own.Lat, 12, 0.05) << sw.name;
        EXPECT_EQ(position(0).Lat, own.Lat) << sw.name;
    }
}

TEST_F(PlotScopeControlsTest, VesselButtonsAndMenusFollowTheExerciseAndTheOptions)
{
    frmRadar &w = radar();
    frmRadarMDI &m = mdi();
    m.mnuJumptoVessel[0]->setEnabled(false);
    m.mnuCPAVessel[0]->setEnabled(false);
    UpdateVesselMenus();
    for (int i = 0; i <= 5; ++i) {
        const bool inUse = i < 3;
        EXPECT_EQ(w.cmdVessel[i]->isEnabled(), inUse) << i;
        EXPECT_EQ(m.mnuManeuverVessel[i]->isEnabled(), inUse) << i;
        if (i > 0) {
            EXPECT_EQ(m.mnuJumptoVessel[i]->isEnabled(), inUse) << i;
            EXPECT_EQ(m.mnuCPAVessel[i]->isEnabled(), inUse) << i;
        }
    }
    // The own ship's jump-to and CPA items are left as they were.
    EXPECT_FALSE(m.mnuJumptoVessel[0]->isEnabled());
    EXPECT_FALSE(m.mnuCPAVessel[0]->isEnabled());
    EXPECT_EQ(w.cmdVessel[0]->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    EXPECT_EQ(w.cmdVessel[1]->palette().color(QPalette::ButtonText), QColor(0, 0, 0));

    w.optCPA->click();
    EXPECT_FALSE(w.cmdVessel[0]->isEnabled());
    EXPECT_TRUE(w.cmdVessel[1]->isEnabled());
    w.optJumpTo->click();
    EXPECT_TRUE(w.cmdVessel[0]->isEnabled());
    w.optCPA->click();
    w.optManeuver->click();
    EXPECT_TRUE(w.cmdVessel[0]->isEnabled());
    EXPECT_FALSE(w.cmdVessel[3]->isEnabled());
}

TEST_F(PlotScopeControlsTest, RedrawsMoveNoVesselAndKeepTheTimerAsItWas)
{
    frmRadar &w = radar();
    const struct {
        const char *name;
        std::function<void()> redraw;
    } cases[] = {
        {"plot", [&] { w.cmdPlot->click(); }},          {"resize", [&] { w.Form_Resize(); }},
        {"true view", [&] { w.cmdTrueView->click(); }}, {"bearings", [&] { w.cmdHeading->click(); }},
        {"range", [&] { w.cmdRangeUp->click(); }},      {"rings", [&] { w.cmdRR->click(); }},
    };
    for (bool paused : {false, true}) {
        if (paused)
            w.cmdPause->click();
        for (const auto &c : cases) {
            const std::vector<VesselPosition> before(VesselPositions.begin(), VesselPositions.begin() + VesselCount);
            const double clock = SimClock;
            c.redraw();
            for (int i = 0; i < VesselCount; ++i) {
                EXPECT_EQ(position(i).Lat, before[static_cast<std::size_t>(i)].Lat) << c.name << " " << i;
                EXPECT_EQ(position(i).Lon, before[static_cast<std::size_t>(i)].Lon) << c.name << " " << i;
            }
            EXPECT_EQ(SimClock, clock) << c.name;
            EXPECT_EQ(mdi().simEnabled(), !paused) << c.name;
        }
    }
}

TEST_F(PlotScopeControlsTest, TheLayoutKeepsTheScopeNineTenthsAsWideAsHighAndTheSeaAlongTheBottom)
{
    frmRadar &w = radar();
    QMdiSubWindow *frame = mdi().childFrame(&w);
    ASSERT_TRUE(frame);
    mdi().show();
    frame->showNormal();
    frame->resize(1000, 700);
    if (frame->layout())
        frame->layout()->activate();
    w.Form_Resize();
    using platform::heightTw;
    using platform::leftTw;
    using platform::topTw;
    using platform::widthTw;
    EXPECT_NEAR(heightTw(w.picRadarCRT), heightTw(&w) - 50, 15);
    EXPECT_NEAR(widthTw(w.picRadarCRT), 0.9 * heightTw(w.picRadarCRT), 15);
    EXPECT_NEAR(leftTw(w.pnlRadar), widthTw(w.picRadarCRT) + 100, 15);
    EXPECT_NEAR(leftTw(w.picControls), leftTw(w.pnlRadar) + widthTw(w.pnlRadar), 15);
    EXPECT_NEAR(leftTw(w.picControls) + widthTw(w.picControls), widthTw(&w), 15);
    EXPECT_NEAR(leftTw(w.pnlVessels), (widthTw(w.picControls) - widthTw(w.pnlVessels)) / 2, 15);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(w.imgSeaState[i]->width(), w.picControls->width()) << i;
        EXPECT_EQ(w.imgSeaState[i]->y() + w.imgSeaState[i]->height(), w.picControls->height()) << i;
    }
    EXPECT_FALSE(w.imgSeaState[0]->isHidden());
    EXPECT_TRUE(w.imgSeaState[1]->isHidden());
    // The scope drawn anew for its new size: the rim touches the picture's sides.
    const SeenPicture seen(*w.picRadarCRT);
    EXPECT_TRUE(seen.near(polar(position(0).Lon, position(0).Lat, 270, 11.97), Green, 2));

    // Too small for anything: no message, and the program goes on.
    frame->resize(40, 30);
    if (frame->layout())
        frame->layout()->activate();
    w.Form_Resize();
    EXPECT_TRUE(responder.messages().empty());
    tick();
}

namespace {

class PlotHelpButtonsTest : public PlotScopeControlsTest {
protected:
    void SetUp() override
    {
        PlotScopeControlsTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_records.isValid());
        ASSERT_TRUE(QDir().mkpath(programFolder() + QStringLiteral("Tessaran Docs")));
        m_before = QDir::currentPath();
        QDir::setCurrent(programFolder());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_before);
        PlotScopeControlsTest::TearDown();
    }
    // A help viewer that writes the text it was given into a file.
    QString recorder()
    {
        const QString script = m_records.filePath(QStringLiteral("viewer"));
        QFile f(script);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray record = QFile::encodeName(m_records.filePath(QStringLiteral("record")));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + record + ".part' && mv '" + record + ".part' '" + record
                + "'\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
    QString recorded()
    {
        const QString file = m_records.filePath(QStringLiteral("record"));
        QDeadlineTimer deadline(15000);
        while (!QFileInfo::exists(file) && !deadline.hasExpired())
            QThread::msleep(10);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromLocal8Bit(f.readAll()).trimmed();
        f.remove();
        return text;
    }
    QTemporaryDir m_records;
    QString m_before;
};

}   // namespace

TEST_F(PlotHelpButtonsTest, HelpAndTutorialOpenTheirFilesOfTheDocumentationFolder)
{
    writeProgramFile(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm"), "ITSF help");
    // Named in other letters on disk: still found.
    writeProgramFile(QStringLiteral("Tessaran Docs/ShoalmarkTutorial.CHM"), "ITSF tutorial");
    testsupport::EnvSetting viewer("HELMKIT_HELP_VIEWER", recorder());

    radar().cmdHelp->click();
    EXPECT_EQ(QFileInfo(recorded()).canonicalFilePath(),
              QFileInfo(programFolder() + QStringLiteral("Tessaran Docs/shoalmarkhelp.chm")).canonicalFilePath());
    radar().cmdTutorial->click();
    EXPECT_EQ(QFileInfo(recorded()).canonicalFilePath(),
              QFileInfo(programFolder() + QStringLiteral("Tessaran Docs/ShoalmarkTutorial.CHM")).canonicalFilePath());
    EXPECT_TRUE(responder.messages().empty());
}
