// The simulation tick and the motion steps it takes: speed and turn steps with the manoeuvre
// window's readouts, sea yaw by sea state and size, the clocks and plot timers with their marks,
// collisions between ticks, and the start state that Repeat puts back. The echoes' places are
// tested without a window (model/RadarPictureTest.cpp).
#include "PlotFixture.h"
#include "model/ScopePixels.h"
#include "support/widgets/ScreenPixels.h"

#include "common/widgets/frmManeuver.h"
#include "platform/TimeFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modRadar;

namespace {

constexpr platform::ColourValue PlotGrey = 0x808080;

class PlotTickTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        initPlot();
        runDefault();
    }
    static frmManeuver &maneuver() { return frmManeuver::instance(); }
    static VesselMotion &own() { return motion(OwnVesselIndex); }
    static ManeuverUnderWay &orders(int i) { return ManeuverActive.at(static_cast<std::size_t>(i)); }
    // The manoeuvre window's readouts are those of the vessel it was opened for.
    static void windowFor(int vessel) { maneuver().lblIndex->setText(QStringLiteral(" %1").arg(vessel)); }
    // B (vessel 1) set up for a turn ordered from a course to another, the window open for it.
    static void turning(double size, float course, std::int16_t ordered)
    {
        motion(1).VesselType = size;
        motion(1).ActualCourse = course;
        motion(1).IntendedCourse = ordered;
        orders(1).turn = true;
        windowFor(1);
    }
};

}   // namespace

TEST_F(PlotTickTest, AtX1TheSpeedStepsFiveKnotsATickAndLandsExactlyOnTheOrderedSpeed)
{
    SetTimeFactor(0);
    windowFor(0);
    own().IntendedSpeed = 22;   // from 10
    orders(0).speed = true;
    const float expected[] = {15, 20, 22};
    for (int t = 0; t < 3; ++t) {
        tick();
        EXPECT_EQ(own().ActualSpeed, expected[t]) << "tick " << t + 1;
        EXPECT_EQ(maneuver().lblSpeeding->text(), QStringLiteral("^"));
        EXPECT_EQ(maneuver().lblSpeeding->isHidden(), t == 2) << "tick " << t + 1;
        EXPECT_EQ(orders(0).speed, t < 2) << "tick " << t + 1;
    }
    EXPECT_EQ(maneuver().lblSpeed->text(), QStringLiteral("22.0"));
    tick();
    EXPECT_EQ(own().ActualSpeed, 22.0f);
}

TEST_F(PlotTickTest, AtX30AnySpeedChangeArrivesInOneTick)
{
    windowFor(0);
    own().IntendedSpeed = 0.5f;   // from 10, down
    orders(0).speed = true;
    tick();
    EXPECT_EQ(own().ActualSpeed, 0.5f);
    EXPECT_EQ(maneuver().lblSpeeding->text(), QStringLiteral("v"));
    EXPECT_TRUE(maneuver().lblSpeeding->isHidden());
    EXPECT_FALSE(orders(0).speed);
    EXPECT_EQ(maneuver().lblSpeed->text(), QStringLiteral(".5"));
    EXPECT_EQ(radar().lblVesselData->text(), QStringLiteral("Speed = .5 kt\r\nCourse = 000 T"));
}

TEST_F(PlotTickTest, WithoutAnOrderUnderWayNoStepIsTaken)
{
    own().IntendedSpeed = 20;
    own().IntendedCourse = 90;
    motion(1).IntendedCourse = 200;
    tick();
    EXPECT_EQ(own().ActualSpeed, 10.0f);
    EXPECT_EQ(own().ActualCourse, 0.0f);
    EXPECT_EQ(motion(1).ActualCourse, 120.0f);
    // An order of speed alone does not turn either.
    orders(0).speed = true;
    orders(1).speed = true;
    tick();
    EXPECT_EQ(own().ActualSpeed, 20.0f);
    EXPECT_EQ(own().ActualCourse, 0.0f);
    EXPECT_EQ(motion(1).ActualCourse, 120.0f);
}

TEST_F(PlotTickTest, AtX30SmallAndMediumVesselsTakeTheCourseAtOnceAndALargeOneTurns150ADegreesATick)
{
    for (double size : {0.05, 0.1}) {
        turning(size, 10, 200);
        maneuver().txtCourse->setText(QStringLiteral("typed"));
        TurnVessel(1);
        EXPECT_EQ(motion(1).ActualCourse, 200.0f) << size;
        EXPECT_FALSE(orders(1).turn);
        EXPECT_TRUE(maneuver().lblTurning->isHidden());
        EXPECT_EQ(maneuver().lblCourse->text(), QStringLiteral("200"));
        // The turn taken at once leaves the ordered-course box as it was.
        EXPECT_EQ(maneuver().txtCourse->text(), QStringLiteral("typed"));
    }

    turning(0.15, 0, 170);
    TurnVessel(1);
    EXPECT_EQ(motion(1).ActualCourse, 150.0f);
    EXPECT_TRUE(orders(1).turn);
    EXPECT_FALSE(maneuver().lblTurning->isHidden());
    EXPECT_EQ(maneuver().lblTurning->text(), QStringLiteral(">"));
    TurnVessel(1);
    EXPECT_EQ(motion(1).ActualCourse, 170.0f);
    EXPECT_FALSE(orders(1).turn);
}

TEST_F(PlotTickTest, ARightTurnThroughNorthBy15DegreeStepsGives005Then010)
{
    SetTimeFactor(0);
    turning(0.1, 350, 10);
    TurnVessel(1);
    EXPECT_EQ(motion(1).ActualCourse, 5.0f);
    EXPECT_EQ(maneuver().lblCourse->text(), QStringLiteral("005"));
    EXPECT_EQ(maneuver().lblTurning->text(), QStringLiteral(">"));
    EXPECT_FALSE(maneuver().lblTurning->isHidden());
    maneuver().txtTurnRight->setText(QStringLiteral("20"));
    TurnVessel(1);
    EXPECT_EQ(motion(1).ActualCourse, 10.0f);
    EXPECT_EQ(maneuver().lblCourse->text(), QStringLiteral("010"));
    EXPECT_TRUE(maneuver().lblTurning->isHidden());
    EXPECT_EQ(maneuver().txtCourse->text(), QStringLiteral("10"));
    EXPECT_EQ(maneuver().txtTurnLeft->text(), QStringLiteral("0"));
    EXPECT_EQ(maneuver().txtTurnRight->text(), QStringLiteral("0"));
    EXPECT_FALSE(orders(1).turn);
}

TEST_F(PlotTickTest, TurnsArriveWithoutGoingPastTheOrderedCourse)
{
    SetTimeFactor(0);
    // 356 to 358 with 5-degree steps: there at once, no excursion past north.
    turning(0.15, 356, 358);
    TurnVessel(1);
    EXPECT_EQ(motion(1).ActualCourse, 358.0f);
    // A left turn the same way.
    turning(0.1, 5, 355);
    TurnVessel(1);
    EXPECT_EQ(motion(1).ActualCourse, 355.0f);
    EXPECT_EQ(maneuver().lblTurning->text(), QStringLiteral("<"));
    // Arrival takes the ordered course as ordered.
    turning(0.1, 350, 360);
    TurnVessel(1);
    EXPECT_EQ(motion(1).ActualCourse, 360.0f);
    // A size of no turn rate keeps its course, rounded, and never arrives.
    turning(0.0, 10.4f, 20);
    TurnVessel(1);
    EXPECT_EQ(motion(1).ActualCourse, 10.0f);
    EXPECT_TRUE(orders(1).turn);
}

TEST_F(PlotTickTest, AnOrderOfSpeedAndCourseAtX1CarriesOutBothEachToItsEnd)
{
    SetTimeFactor(0);
    own().IntendedSpeed = 15;   // 5 kt up: arrives on the first tick
    own().IntendedCourse = 90;
    orders(0) = {true, true};
    const float courses[] = {15, 30, 45, 60, 75, 90, 90};
    for (int t = 0; t < 7; ++t) {
        tick();
        EXPECT_EQ(own().ActualSpeed, 15.0f) << "tick " << t + 1;
        EXPECT_EQ(own().ActualCourse, courses[t]) << "tick " << t + 1;
        EXPECT_FALSE(orders(0).speed) << "tick " << t + 1;
        EXPECT_EQ(orders(0).turn, t < 5) << "tick " << t + 1;
    }
}

TEST_F(PlotTickTest, AModerateSeaYawsASmallOwnShipByTheRowsOfColumnZeroInTurn)
{
    own().VesselType = 0.05;
    SeaState = 1;
    // Column 0 of the fixture's table is 0.5, 1, 2, -3.5; the ticks take rows 1, 2, 3, 0.
    const float courses[] = {359, 357, 0.5f, 0, 359};
    const std::int16_t rows[] = {1, 2, 3, 0, 1};
    for (int t = 0; t < 5; ++t) {
        tick();
        EXPECT_EQ(own().ActualCourse, courses[t]) << "tick " << t + 1;
        EXPECT_EQ(YawStep, rows[t]) << "tick " << t + 1;
    }
    EXPECT_EQ(own().IntendedCourse, 0);
    EXPECT_FALSE(orders(0).turn);
    EXPECT_EQ(radar().lblVesselData->text(), QStringLiteral("Speed = 10.0 kt\r\nCourse = 359 T"));
}

TEST_F(PlotTickTest, AHeavySeaYawsAMediumOwnShipByColumnThree)
{
    SeaState = 2;   // the fixture's own ship is medium; column 3 is -2, 1, 3, -2
    const float courses[] = {359, 356, 358, 0};
    for (int t = 0; t < 4; ++t) {
        tick();
        EXPECT_EQ(own().ActualCourse, courses[t]) << "tick " << t + 1;
    }
}

TEST_F(PlotTickTest, WhenTheSeaCalmsTheHeadingComesBackToTheOrderedCourse)
{
    // The fixture's own ship is medium: column 2 (moderate) is 0.25, 0.5, -0.25, -0.5 and
    // column 3 (heavy) -2, 1, 3, -2 by row; the ticks take rows 1, 2, 3, 0, ...
    const struct {
        const char *name;
        std::vector<std::int16_t> seas;
        std::vector<float> courses;
    } cases[] = {
        {"heavy, cut short by a calm", {2, 2, 0, 0}, {359, 356, 0, 0}},
        {"heavy, then moderate, then calm", {2, 2, 1, 1, 1, 1, 0}, {359, 356, 0.5f, 0.25f, 359.75f, 0, 0}},
        {"a whole period of heavy sea", {2, 2, 2, 2, 0}, {359, 356, 358, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(LoadDemo(QStringLiteral("Default.dem")), 0);
        YawStep = 0;
        for (std::size_t t = 0; t < c.seas.size(); ++t) {
            SeaState = c.seas[t];
            tick();
            EXPECT_EQ(own().ActualCourse, c.courses[t]) << "tick " << t + 1;
        }
        EXPECT_EQ(own().IntendedCourse, 0);
    }
}

TEST_F(PlotTickTest, YawIsNotLeftOnAHeadingThatTurnedOrOnAShipNoLongerOwn)
{
    // Heavy sea for two ticks (000 less 1, less 3), then a turn to 090, taken at once at x30,
    // yawed from there (row 3: -2), then calm.
    SeaState = 2;
    tick();
    tick();
    ASSERT_EQ(own().ActualCourse, 356.0f);
    responder.onModal([](QWidget &) {
        frmManeuver &w = frmManeuver::instance();
        w.txtCourse->setText(QStringLiteral("90"));
        w.cmdExecute->click();
    });
    radar().cmdVessel[0]->click();
    tick();
    EXPECT_EQ(own().ActualCourse, 92.0f);
    SeaState = 0;
    tick();
    EXPECT_EQ(own().ActualCourse, 90.0f);

    // Heavy again, and the user jumps aboard B: A steers its own course again.
    SeaState = 2;
    tick();   // row 0: -2
    ASSERT_EQ(motion(0).ActualCourse, 92.0f);
    radar().optJumpTo->click();
    radar().cmdVessel[1]->click();
    ASSERT_EQ(OwnVesselIndex, 1);
    tick();
    EXPECT_EQ(motion(0).ActualCourse, 90.0f);
    EXPECT_EQ(motion(1).ActualCourse, 119.0f);   // B, medium, yaws now: row 1 takes 1 off 120
}

TEST_F(PlotTickTest, ALargeOwnShipNeverYawsAndACalmSeaNeverReadsTheTable)
{
    own().VesselType = 0.15;
    for (std::int16_t sea : {1, 2}) {
        SeaState = sea;
        for (int t = 0; t < 3; ++t)
            tick();
        EXPECT_EQ(own().ActualCourse, 0.0f) << "sea " << sea;
        EXPECT_EQ(YawStep, 0) << "sea " << sea;
    }
    own().VesselType = 0.05;
    SeaState = 0;
    for (int t = 0; t < 3; ++t)
        tick();
    EXPECT_EQ(own().ActualCourse, 0.0f);
    EXPECT_EQ(YawStep, 0);
}

TEST_F(PlotTickTest, ATableThatDidNotLoadYawsNothing)
{
    YawTable = YawValues();
    YawPeriod = 0;
    own().VesselType = 0.05;
    SeaState = 2;
    tick();
    EXPECT_EQ(own().ActualCourse, 0.0f);
}

TEST_F(PlotTickTest, EachTickMovesTheVesselsAndAdvancesTheClocksByThreeSecondsTimesTheFactor)
{
    const VesselPosition b0 = position(1), c0 = position(2);
    tick();
    // 90 s at x30: the own ship 0.25 nm north, B 0.375 nm on 120, C 0.5 nm west.
    EXPECT_NEAR(position(0).Lat, 0.25, 1e-9);
    EXPECT_NEAR(position(0).Lon, 0.0, 1e-12);
    EXPECT_NEAR(position(1).Lat - b0.Lat, 0.375 * std::cos(120 * M_PI / 180), 1e-6);
    EXPECT_NEAR(position(1).Lon - b0.Lon, 0.375 * std::sin(120 * M_PI / 180), 1e-6);
    EXPECT_NEAR(position(2).Lon - c0.Lon, -0.5, 1e-6);
    EXPECT_EQ(SimClock, 0.5 + DaysPerTick);
    EXPECT_EQ(radar().lblTime->text(), QStringLiteral("12:01:30 x 30"));
    EXPECT_EQ(radar().lblPlotTime->text(), QStringLiteral("00:01:30"));
    EXPECT_EQ(radar().lblVesselData->text(), QStringLiteral("Speed = 10.0 kt\r\nCourse = 000 T"));

    SetTimeFactor(6);
    tick();
    EXPECT_EQ(radar().lblTime->text(), QStringLiteral("12:07:30 x 120"));
    EXPECT_EQ(mdi().mnuT[6]->isChecked(), true);
    EXPECT_EQ(mdi().mnuT[4]->isChecked(), false);
    EXPECT_EQ(radar().cboTimeFactor->currentIndex(), 6);
}

TEST_F(PlotTickTest, ACollisionIsAnnouncedOnTheTickAfterTheTargetPassedThroughTheOwnShip)
{
    // The own ship stopped at the origin; B coming south at 12 kn, 0.3 nm a tick at x30.
    writeProgramFile(QStringLiteral("Meeting.dem"), "Meeting\r\n 2\r\nMEDIUM, 0, 0\r\nSMALL, 180, 12, 0, 1\r\n");
    const struct {
        const char *name;
        VesselPosition start;
        std::vector<int> announced;   // the ticks that say "COLLISION!"
    } cases[] = {
        {"through it half way between two ticks", {0.75, 0}, {3}},
        {"on it at a tick", {0.9, 0}, {3}},
        {"0.005 nm off, between two ticks", {0.75, 0.005}, {3}},
        {"0.02 nm off", {0.75, 0.02}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(LoadDemo(QStringLiteral("Meeting.dem")), 0);
        position(1) = c.start;
        int t = 0;
        std::vector<int> announced;
        responder.whileMessageShown = [&](const platform::MessageRequest &m) {
            if (m.text == QStringLiteral("COLLISION!"))
                announced.push_back(t);
        };
        for (t = 1; t <= 6; ++t)
            tick();
        EXPECT_EQ(announced, c.announced);
        responder.clear();
    }
}

TEST_F(PlotTickTest, ContinuousPlottingMakesAMarkEveryTickAndResetsTheTimeSinceTheLast)
{
    for (int t = 1; t <= 3; ++t) {
        tick();
        EXPECT_EQ(TimeSinceLastPlot, 0.0) << "tick " << t;
        EXPECT_DOUBLE_EQ(PlotElapsed, t * DaysPerTick) << "tick " << t;
    }
    EXPECT_EQ(radar().lblPlotTime->text(), QStringLiteral("00:04:30"));
}

TEST_F(PlotTickTest, WithSixMinutePlotsAtX30EveryFourthTickMakesAMark)
{
    PlotFrequencyIndex = 2;
    const auto grey = [] { return plottest::greyPixels(radar().picRadarCRT->canvas()); };
    int before = grey();
    EXPECT_GT(before, 0);   // plotting was switched on with a mark at every echo
    for (int t = 1; t <= 8; ++t) {
        tick();
        const int now = grey();
        const bool due = t % 4 == 0;
        EXPECT_EQ(now > before, due) << "tick " << t;
        EXPECT_EQ(TimeSinceLastPlot == 0.0, due) << "tick " << t;
        before = now;
    }
}

TEST_F(PlotTickTest, PlottingOffLeavesThePlotClocksAndMakesNoMarks)
{
    radar().cmdPlot->click();
    ASSERT_FALSE(PlotOn);
    tick();
    EXPECT_EQ(PlotElapsed, 0.0);
    EXPECT_EQ(TimeSinceLastPlot, 0.0);
    const QImage seen = radar().picRadarCRT->seenImage();
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            ASSERT_NE(platform::fromQRgb(seen.pixel(x, y)), PlotGrey) << x << "," << y;
}

TEST_F(PlotTickTest, RepeatPutsTheStartStateBackExactly)
{
    const std::vector<VesselMotion> startMotions(VesselMotions.begin(), VesselMotions.begin() + VesselCount);
    const std::vector<VesselPosition> startPositions(VesselPositions.begin(), VesselPositions.begin() + VesselCount);
    own().IntendedSpeed = 20;
    own().IntendedCourse = 45;
    orders(0) = {true, true};
    motion(1).IntendedCourse = 300;
    orders(1).turn = true;
    SeaState = 2;
    for (int t = 0; t < 7; ++t)
        tick();
    ASSERT_NE(position(0).Lat, 0.0);

    radar().cmdRepeat->click();
    for (int i = 0; i < VesselCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(VesselPositions[k].Lat, startPositions[k].Lat) << i;
        EXPECT_EQ(VesselPositions[k].Lon, startPositions[k].Lon) << i;
        EXPECT_EQ(VesselMotions[k].ActualCourse, startMotions[k].ActualCourse) << i;
        EXPECT_EQ(VesselMotions[k].IntendedCourse, startMotions[k].IntendedCourse) << i;
        EXPECT_EQ(VesselMotions[k].ActualSpeed, startMotions[k].ActualSpeed) << i;
        EXPECT_EQ(VesselMotions[k].IntendedSpeed, startMotions[k].IntendedSpeed) << i;
        EXPECT_EQ(VesselMotions[k].VesselType, startMotions[k].VesselType) << i;
    }
    EXPECT_EQ(SimClock, 0.5);
    EXPECT_EQ(PlotElapsed, 0.0);
    EXPECT_EQ(TimeSinceLastPlot, 0.0);
    EXPECT_EQ(radar().lblTime->text(), QStringLiteral("12:00:00"));
    EXPECT_EQ(radar().lblPlotTime->text(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_EQ(VesselCount, 3);
}

TEST_F(PlotTickTest, PauseStopsTheTimerAndARepeatDuringThePauseKeepsIt)
{
    radar().cmdPause->click();
    EXPECT_FALSE(mdi().simEnabled());
    EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Resume"));
    EXPECT_FALSE(radar().lblPaused->isHidden());
    radar().cmdRepeat->click();
    EXPECT_FALSE(mdi().simEnabled());
    radar().cmdPause->click();
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(radar().lblPaused->isHidden());
}

TEST_F(PlotTickTest, SaveAndRestoreStartStateCopyTheVesselsInUseOnly)
{
    position(1) = VesselPosition{7, 8};
    motion(2).ActualSpeed = 33;
    SaveStartState();
    ASSERT_EQ(StartPositions.size(), 4u);
    position(1) = VesselPosition{1, 1};
    motion(2).ActualSpeed = 1;
    VesselCount = 2;   // the third vessel is no longer in use
    RestoreStartState();
    EXPECT_EQ(position(1).Lat, 7.0);
    EXPECT_EQ(position(1).Lon, 8.0);
    EXPECT_EQ(motion(2).ActualSpeed, 1.0f);
    EXPECT_EQ(VesselCount, 2);
}

TEST_F(PlotTickTest, ATickWithoutAnExerciseDoesNothing)
{
    VesselCount = 0;
    DimensionVesselTables(0);
    const double clockBefore = SimClock;
    tick();
    EXPECT_EQ(SimClock, clockBefore);
}
