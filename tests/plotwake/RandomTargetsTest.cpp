// The random targets window: the level it runs, the exercise it starts from the clock's seed,
// Cancel, and a random exercise opened in the typed-in targets window and stored.
#include "PlotFixture.h"

#include "plotwake/frmRandom.h"
#include "plotwake/frmSetTargets.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/model/RandomTraffic.h"

#include "platform/Random.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>

using namespace modRadar;

namespace {

class RandomTargetsTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        initPlot();
        runDefault();
        responder.clear();
    }

    // Opens the window from the radar window's traffic list and runs the action while it shows.
    void whileOpen(std::function<void(frmRandom &)> action)
    {
        responder.onModal([action](QWidget &w) { action(static_cast<frmRandom &>(w)); });
        radar().cboSetTraffic->setCurrentIndex(0);
        radar().setTrafficIndex(2);
    }
    void runLevel(QRadioButton *frmRandom::*option)
    {
        whileOpen([option](frmRandom &w) {
            (w.*option)->setChecked(true);
            w.cmdRun->click();
        });
    }

    // The exercise the generator gives for the clock's present time of day.
    static RandomTraffic expectedAt(std::int16_t level)
    {
        const double t = platform::now();
        platform::randomize(static_cast<float>((t - std::floor(t)) * 86400.0));
        return GenerateRandomTraffic(level, [] { return platform::rnd(); });
    }
    static void expectTables(const RandomTraffic &t)
    {
        ASSERT_EQ(VesselCount, 5);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(VesselMotions[i].ActualCourse, t.motions[i].ActualCourse);
            EXPECT_EQ(VesselMotions[i].IntendedCourse, t.motions[i].IntendedCourse);
            EXPECT_EQ(VesselMotions[i].ActualSpeed, t.motions[i].ActualSpeed);
            EXPECT_EQ(VesselPositions[i].Lat, t.positions[i].Lat);
            EXPECT_EQ(VesselPositions[i].Lon, t.positions[i].Lon);
        }
    }
};

}   // namespace

TEST_F(RandomTargetsTest, RunStartsAFreshExerciseAtTheChosenLevel)
{
    // 24 nm: every target is on the scope.
    RangeIndex = 8;
    RadarRange = RangeTable[8];
    SimClock = 0.7;
    PlotElapsed = 0.02;
    mdi().setSimEnabled(false);
    whileOpen([](frmRandom &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Random Targets"));
        EXPECT_EQ(w.fraDifficulty->title(), QStringLiteral(" Difficulty"));
        EXPECT_TRUE(w.optEasy->isChecked());
        w.optModerate->setChecked(true);
        w.cmdRun->click();
        EXPECT_FALSE(w.isVisible());
    });
    const RandomTraffic moderate = expectedAt(2);
    expectTables(moderate);
    EXPECT_EQ(VesselMotions.size(), 6u);
    EXPECT_EQ(CollisionFlags.size(), 6u);
    EXPECT_EQ(OwnVesselIndex, 0);
    EXPECT_EQ(TrafficSource, 2);
    EXPECT_EQ(radar().cboSetTraffic->currentIndex(), 2);
    EXPECT_TRUE(mdi().simEnabled());
    // The own ship at north 1000, east 1000, 000 at 5 kt, medium; the clock at 12:00:00.
    EXPECT_EQ(position(0).Lat, 1000.0);
    EXPECT_EQ(position(0).Lon, 1000.0);
    EXPECT_EQ(motion(0).IntendedCourse, 0);
    EXPECT_EQ(motion(0).ActualSpeed, 5.0f);
    EXPECT_EQ(motion(0).VesselType, 0.1);
    EXPECT_EQ(SimClock, 0.5);
    EXPECT_EQ(radar().lblTime->text(), QStringLiteral("12:00:00"));
    EXPECT_EQ(PlotElapsed, 0.0);
    EXPECT_EQ(radar().lblPlotTime->text(), QStringLiteral("00:00:00"));
    // The range in use stays; the cursor is on the own ship.
    EXPECT_EQ(RangeIndex, 8);
    EXPECT_EQ(RadarRange, RangeTable[8]);
    EXPECT_EQ(CursorX, 1000.0);
    EXPECT_EQ(CursorY, 1000.0);
    // Echo lines for the four targets, none for the own ship; the start state for Repeat.
    EXPECT_FALSE(radar().lneVessel[0]->isVisible());
    EXPECT_FALSE(radar().lneVessel[5]->isVisible());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(radar().lneVessel[i]->isVisible()) << i;
        EXPECT_FALSE(frmTrueView::instance().lblVessel[i]->isHidden()) << i;
    }
    EXPECT_FALSE(frmTrueView::instance().lblVessel[0]->isHidden());
    EXPECT_TRUE(frmTrueView::instance().lblVessel[5]->isHidden());
    ASSERT_EQ(StartPositions.size(), 6u);
    EXPECT_EQ(StartPositions[3].Lat, position(3).Lat);
    EXPECT_EQ(StartMotions[4].ActualCourse, motion(4).ActualCourse);

    // A second Run a moment later is another exercise; Difficult runs level 3.
    clock.advance(1500);
    runLevel(&frmRandom::optDifficult);
    const RandomTraffic difficult = expectedAt(3);
    expectTables(difficult);
    EXPECT_NE(position(1).Lat, moderate.positions[1].Lat);
    clock.advance(1500);
    runLevel(&frmRandom::optEasy);
    expectTables(expectedAt(1));
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
}

TEST_F(RandomTargetsTest, CancelUnloadsTheWindowAndShowsTheTrafficThatRuns)
{
    whileOpen([](frmRandom &w) { w.cmdCancel->click(); });
    EXPECT_FALSE(frmRandom::isLoaded());
    EXPECT_EQ(radar().cboSetTraffic->currentIndex(), 0);
    EXPECT_EQ(responder.modalWindows().size(), 1u);
    EXPECT_EQ(VesselCount, 3);
    EXPECT_EQ(TrafficSource, 0);
}

TEST_F(RandomTargetsTest, ARandomExerciseOpensReadyToStore)
{
    runLevel(&frmRandom::optDifficult);
    ASSERT_EQ(TrafficSource, 2);
    responder.answerInput(QStringLiteral("Random, stored"));
    responder.answerSaveFile(programFolder() + QStringLiteral("Random.dem"));
    responder.onModal([](QWidget &w) {
        auto &f = static_cast<frmSetTargets &>(w);
        EXPECT_EQ(f.txtTargets->text(), QStringLiteral(" 4"));
        EXPECT_TRUE(f.cmdSaveDemo->isEnabled());
        EXPECT_TRUE(f.cmdDescription->isEnabled());
        f.cmdSaveDemo->click();
        f.cmdCancel->click();
    });
    radar().setTrafficIndex(1);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    QFile f(programFolder() + QStringLiteral("Random.dem"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QByteArray("Random, stored\r"));
    EXPECT_EQ(lines[1], QByteArray(" 5\r"));
    EXPECT_EQ(lines[2], QByteArray("MEDIUM, 0, 5\r"));
    // Cancel keeps the random traffic running and shows it in the list.
    EXPECT_EQ(radar().cboSetTraffic->currentIndex(), 2);
    const std::vector<VesselPosition> random(VesselPositions.begin(), VesselPositions.begin() + 5);

    // Loaded again, the targets lie where they were, the own ship now at the origin (to the
    // boxes' whole degree and tenth of a mile).
    ASSERT_EQ(LoadDemo(QStringLiteral("Random.dem")), 0);
    ASSERT_EQ(VesselCount, 5);
    for (std::size_t i = 1; i < 5; ++i) {
        const double dN = random[i].Lat - random[0].Lat, dE = random[i].Lon - random[0].Lon;
        const double range = std::hypot(dN, dE);
        EXPECT_NEAR(std::hypot(position(static_cast<int>(i)).Lat - dN, position(static_cast<int>(i)).Lon - dE), 0.0,
                    0.05 + range * 0.5 * M_PI / 180)
            << i;
    }
}

TEST_F(RandomTargetsTest, ARandomStartDuringAPauseEndsThePause)
{
    radar().cmdPause->click();
    ASSERT_FALSE(mdi().simEnabled());
    runLevel(&frmRandom::optEasy);
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_FALSE(radar().lblPaused->isVisibleTo(&radar()));
    EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Pause"));
}
