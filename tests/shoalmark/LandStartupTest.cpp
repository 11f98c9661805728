// Start-up, the run loop and shut-down of the land simulator, in this process on the test clock:
// Main's refusals and fatal errors, the state it starts in, the splash time, and the motion that
// each pass's real length drives.
#include "LandFixture.h"
#include "support/widgets/ScreenPixels.h"

#include "shoalmark/model/ChartLegend.h"
#include "shoalmark/frmSplash.h"
#include "shoalmark/frmVesselControls.h"

#include "platform/Colour.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/widgets/Forms.h"
#include "platform/TimeFormat.h"

#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>

#include <ostream>

using namespace modShoalmarkLand;
using platform::MsgButtons;
using platform::MsgIcon;
using testsupport::visibleWindows;

namespace {

using chartlegend::VesselRed;

// Main's splash wait ends 4 s (and a millisecond) after the start; the first pass begins then.
constexpr std::int64_t FirstPass = 4001;

const QString ScreenMessage = QStringLiteral(
    "Program requires screen resolution of at least 1024 x 768 to run properly.Please reset your screen settings and "
    "start again.\rTo change your screen resolution, go to Start, Settings, Control Panel, Display. Choose the "
    "Settings tab and then select the desired Desktop Area.");

class StartupTest : public landtest::LandFixture {
protected:
    // The one message shown, checked as a fatal-error report from the procedure.
    void expectFatalReport(const QString &place, const QString &description)
    {
        ASSERT_EQ(responder.messages().size(), 1u) << responder.messageTexts().join(" | ").toStdString();
        const platform::MessageRequest &m = responder.messages()[0];
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Error: ") + description)) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("\r\n occurred at ") + place + QStringLiteral("\r\n")))
            << m.text.toStdString();
        EXPECT_EQ(m.title, QStringLiteral("Fatal Error"));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.buttons, MsgButtons::OK);
    }
};

}   // namespace

TEST_F(StartupTest, MissingBlipsFileIsReportedAndEndsBeforeAnyWindow)
{
    removeProgramFile(QStringLiteral("blips.txt"));
    EXPECT_TRUE(runMain());
    EXPECT_EQ(processEnd.count(), 1);
    ASSERT_EQ(responder.messages().size(), 1u);
    const platform::MessageRequest &m = responder.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("blip.txt not found"));
    EXPECT_EQ(m.title, QStringLiteral("Quorvel Tessaran 3.0"));
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_TRUE(visibleWindows().isEmpty());
    EXPECT_EQ(platform::LoadedForms::count(), 0);
}

// The file is found as a file system that ignores case would find it, and that file is read.
TEST_F(StartupTest, BlipsFileOfAnotherCaseIsFoundAndRead)
{
    ASSERT_TRUE(
        QFile::rename(programFolder() + QStringLiteral("blips.txt"), programFolder() + QStringLiteral("Blips.TXT")));
    pauseAt(FirstPass + 100);
    EXPECT_FALSE(runMain());
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(BlipExtent, 10);
    EXPECT_EQ(BlipWidth, 3);
    EXPECT_FLOAT_EQ(BlipChartScale, 0.2f);
}

struct DamagedBlips {
    const char *name;
    const char *content;
    const char *description;   // the start of the error's description
};
inline void PrintTo(const DamagedBlips &d, std::ostream *os)
{
    *os << d.name;
}

class DamagedBlipsTest : public StartupTest, public ::testing::WithParamInterface<DamagedBlips> {};

TEST_P(DamagedBlipsTest, DamagedBlipsFileIsAFatalErrorAtMain)
{
    writeProgramFile(QStringLiteral("blips.txt"), GetParam().content);
    EXPECT_TRUE(runMain());
    EXPECT_EQ(processEnd.count(), 1);
    expectFatalReport(QStringLiteral("Main"), QString::fromLatin1(GetParam().description));
    EXPECT_TRUE(visibleWindows().isEmpty());
    EXPECT_EQ(platform::LoadedForms::count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedBlipsTest,
                         ::testing::Values(DamagedBlips{"Empty", "", "Input past end of file"},
                                           DamagedBlips{"TwoValues", "5,4\r\n", "Input past end of file"},
                                           DamagedBlips{"NotANumber", "five,4,0.06\r\n", "Type mismatch"},
                                           DamagedBlips{"TooLarge", "40000,4,0.06\r\n", "Overflow"}),
                         [](const auto &info) { return std::string(info.param.name); });

struct ScreenSize {
    int width, height;
    bool accepted;
};
inline void PrintTo(const ScreenSize &s, std::ostream *os)
{
    *os << s.width << "x" << s.height;
}

class ScreenSizeTest : public StartupTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(ScreenSizeTest, ScreensBelow1024By768AreRefused)
{
    const ScreenSize &s = GetParam();
    overrideScreenSize(s.width, s.height);
    pauseAt(FirstPass + 100);
    const bool ended = runMain();
    if (s.accepted) {
        EXPECT_FALSE(ended);
        EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
        EXPECT_TRUE(radar().isVisible());
        return;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(processEnd.count(), 1);
    ASSERT_EQ(responder.messages().size(), 1u);
    const platform::MessageRequest &m = responder.messages()[0];
    EXPECT_EQ(m.text, ScreenMessage);
    EXPECT_EQ(m.title, QStringLiteral("Quorvel Tessaran 3"));
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_TRUE(visibleWindows().isEmpty());
    EXPECT_EQ(platform::LoadedForms::count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizeTest,
                         ::testing::Values(ScreenSize{1280, 720, false}, ScreenSize{1023, 768, false},
                                           ScreenSize{1024, 767, false}, ScreenSize{800, 600, false},
                                           ScreenSize{1024, 768, true}, ScreenSize{1920, 1080, true}),
                         [](const auto &info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

struct BadScenario {
    const char *name;
    const char *defaultTsd;   // nullptr: there is none
    const char *description;
};
inline void PrintTo(const BadScenario &b, std::ostream *os)
{
    *os << b.name;
}

class BadDefaultScenarioTest : public StartupTest, public ::testing::WithParamInterface<BadScenario> {};

TEST_P(BadDefaultScenarioTest, MissingOrFaultyDefaultScenarioIsAFatalErrorAtLoadScenario)
{
    const BadScenario &b = GetParam();
    if (b.defaultTsd) {
        writeProgramFile(QStringLiteral("default.tsd"), b.defaultTsd);
    } else {
        // Another scenario stays, so the list is not empty.
        QFile::rename(programFolder() + QStringLiteral("default.tsd"), programFolder() + QStringLiteral("other.tsd"));
    }
    writeProgramFile(QStringLiteral("short.gif"), "GIF");
    pauseAt(FirstPass + 100);   // should the load wrongly go through

    EXPECT_TRUE(runMain());
    EXPECT_EQ(processEnd.count(), 1);
    expectFatalReport(QStringLiteral("LoadScenario"), QString::fromLatin1(b.description));
    // The end comes before the main window is shown; in a real process the splash goes with it.
    for (QWidget *w : visibleWindows())
        EXPECT_TRUE(qobject_cast<frmSplash *>(w)) << w->metaObject()->className();
    EXPECT_FALSE(frmRadarLand::isLoaded() && radar().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDefaultScenarioTest,
    ::testing::Values(
        BadScenario{"Missing", nullptr, "File not found"},
        BadScenario{"MissingChart", "CHART nothere.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\nRANGES 0.25,24,0.75\r\n",
                    "File not found"},
        BadScenario{"ChartTooShort", "CHART short.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\nRANGES 0.25,24,0.75\r\n",
                    "Invalid picture"},
        BadScenario{"SevenVessels",
                    "CHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\nVESSEL 1,1.1,0,0,M\r\nVESSEL 1,1.2,0,0,M\r\n"
                    "VESSEL 1,1.3,0,0,M\r\nVESSEL 1,1.4,0,0,M\r\nVESSEL 1,1.5,0,0,M\r\nVESSEL 1,1.6,0,0,M\r\n"
                    "RANGES 0.25,24,0.75\r\n",
                    "Subscript out of range"},
        BadScenario{"VesselWithTooFewFields", "CHART spine.gif,0,2,2\r\nVESSEL 1,1\r\nRANGES 0.25,24,0.75\r\n",
                    "Subscript out of range"},
        BadScenario{"NoStartRange", "CHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\n", "Subscript out of range"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartupTest, StartsInChartViewWithFreshClocksAndReturnsWhenPaused)
{
    // Texts the fresh start must overwrite.
    frmRadarLand &w = radar();
    w.lblClock->setText(QStringLiteral("01:02:03"));
    w.lblPlotClock->setText(QStringLiteral("04:05:06"));
    w.lblRadarMode->setText(QStringLiteral("North-up 090"));
    pauseAt(FirstPass + 1000);   // in the first revolution

    EXPECT_FALSE(runMain());
    EXPECT_FALSE(processEnd.ended());
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(w.lblClock->text(), QStringLiteral("12:00:00"));
    EXPECT_EQ(w.lblPlotClock->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(w.lblRadarMode->text(), QStringLiteral("Heads-up 000"));
    EXPECT_EQ(HeadingMode, 2);
    EXPECT_EQ(ViewMode, 0);
    EXPECT_DOUBLE_EQ(ScenarioClock, 0.5);
    EXPECT_DOUBLE_EQ(PlotClock, 0.0);
    EXPECT_TRUE(Paused);

    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(frmSplash::isLoaded());
    EXPECT_TRUE(frmVesselControls::isLoaded() && frmVesselControls::instance().isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorvel Tessaran - SPINE TEST CHART, chart width 2 nmi"));
    EXPECT_EQ(w.lblCourseSpeed->text(), QStringLiteral("Course 120\rSpeed 0.0 kt"));
    // Every target is painted into the chart.
    for (int i = 2; i <= 3; ++i)
        EXPECT_EQ(w.picChart->colourAt(Vessels(i).Lon(), Vessels(i).Lat()), VesselRed) << "vessel " << i;
    // "Paused" in red, east and south of the own ship at 0.6 and 0.7 of the range.
    const testsupport::SeenPicture seen(*w.picScreen);
    const double r = CurrentRange->fRange;
    const QPointF text(OwnVessel->Lon() + 0.6 * r, OwnVessel->Lat() - 0.7 * r);
    EXPECT_GT(seen.count(text, text + QPointF(0.4 * r, -0.15 * r), platform::colour::Red), 20);
    EXPECT_EQ(seen.count(text - QPointF(0.5 * r, -0.2 * r), text, platform::colour::Red), 0);
}

namespace {
// Notes the test clock's tick when the main window is first shown.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(platform::ManualClock &clock) : m_clock(clock) {}
    std::int64_t shownAt = -1;
    std::int64_t waitedBefore = -1;
    bool splashVisible = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && shownAt < 0 && qobject_cast<frmRadarLand *>(watched)) {
            shownAt = m_clock.tickCount();
            waitedBefore = m_clock.waitedMilliseconds();
            splashVisible = frmSplash::isLoaded() && frmSplash::instance().isVisible();
        }
        return false;
    }

private:
    platform::ManualClock &m_clock;
};
}   // namespace

TEST_F(StartupTest, SplashStaysFourSecondsOnTheClockAndMainWaitsForThem)
{
    bool splashEarly = false, mainEarly = true;
    clock.at(startTick() + 3990, [&] {
        splashEarly = frmSplash::isLoaded() && frmSplash::instance().isVisible();
        mainEarly = frmRadarLand::isLoaded() && radar().isVisible();
    });
    ShowWatcher watcher(clock);
    qApp->installEventFilter(&watcher);
    pauseAt(FirstPass + 100);
    const bool ended = runMain();
    qApp->removeEventFilter(&watcher);

    EXPECT_FALSE(ended);
    EXPECT_TRUE(splashEarly);
    EXPECT_FALSE(mainEarly);
    ASSERT_GE(watcher.shownAt, 0);
    EXPECT_GE(watcher.shownAt - startTick(), 4000);
    EXPECT_LT(watcher.shownAt - startTick(), 4100);
    // The time passed in waits on the clock, not by reading it over and over.
    EXPECT_GE(watcher.waitedBefore, 4000);
    EXPECT_FALSE(watcher.splashVisible);
}

// The steering window is part of the main window's picture: it shows with it, not with the
// splash, and sits at its bottom right corner.
TEST_F(StartupTest, SteeringWindowAppearsWithTheMainWindow)
{
    bool steeringWithSplash = true;
    clock.at(startTick() + 3990,
             [&] { steeringWithSplash = frmVesselControls::isLoaded() && frmVesselControls::instance().isVisible(); });
    pauseAt(FirstPass + 100);
    EXPECT_FALSE(runMain());
    EXPECT_FALSE(steeringWithSplash);
    ASSERT_TRUE(frmVesselControls::isLoaded());
    const frmVesselControls &steering = frmVesselControls::instance();
    EXPECT_TRUE(steering.isVisible());
    const QRect main = radar().frameGeometry();
    EXPECT_EQ(steering.frameGeometry().left() + steering.frameGeometry().width(), main.left() + radar().width());
    EXPECT_EQ(steering.frameGeometry().bottom(), main.bottom());
}

class PassTest : public landtest::LandFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PassTest, EachPassMovesTheVesselsByItsRealLengthTimesTheTimeFactor)
{
    loadLand();
    const int factor = GetParam();
    const int listIndex = factor == 10 ? 5 : factor - 1;
    radar().setTimeFactorIndex(listIndex);
    ASSERT_EQ(TimeFactor, factor);
    clsVessel &target = Vessels(2);
    std::int16_t east = 90;
    target.SetCourse(east, true);
    target.SetSpeed(10, true);
    OwnVessel->SetSpeed(10, true);   // course 120
    const float targetLon = target.Lon(), targetLat = target.Lat();
    const float ownLon = OwnVessel->Lon(), ownLat = OwnVessel->Lat();

    // The first pass is slowed to 5 s (as a busy machine would), the second is paused early.
    const std::int64_t t0 = clock.tickCount();
    clock.at(t0 + 3000, [this] { clock.advance(2000); });
    clock.at(t0 + 5050, [] { Paused = true; });
    RunSimulation();

    EXPECT_NEAR(TickFactor * 86400000.0, 5000.0, 0.01);
    const double run = 10.0 * 5000.0 / 3600000.0 * factor;   // nm
    EXPECT_NEAR(target.Lon() - targetLon, run, 1e-5);
    EXPECT_NEAR(target.Lat() - targetLat, 0.0, 1e-5);
    const double a = 120.0 * M_PI / 180.0;
    EXPECT_NEAR(OwnVessel->Lon() - ownLon, run * std::sin(a), 1e-5);
    EXPECT_NEAR(OwnVessel->Lat() - ownLat, run * std::cos(a), 1e-5);

    const double simulated = factor * 5000.0 / 86400000.0;
    // The test clock's date-time is good to a few microseconds (1e-10 days).
    EXPECT_NEAR(ScenarioClock, 0.5 + simulated, 1e-10);
    EXPECT_NEAR(PlotClock, simulated, 1e-10);
    EXPECT_EQ(radar().lblClock->text(), platform::formatTimeOfDay(0.5 + simulated));
    EXPECT_EQ(radar().lblPlotClock->text(), platform::formatTimeOfDay(simulated));
    EXPECT_EQ(radar().lblClock->text(), factor == 1 ? QStringLiteral("12:00:05") : QStringLiteral("12:00:15"));
}

INSTANTIATE_TEST_SUITE_P(TimeFactors, PassTest, ::testing::Values(1, 3),
                         [](const auto &info) { return "x" + std::to_string(info.param); });

TEST_F(StartupTest, ExitUnloadsEveryWindowButTheFirstAndEndsTheProcess)
{
    loadLand();
    ASSERT_GE(platform::LoadedForms::count(), 2);
    QWidget *first = platform::LoadedForms::list().first();
    EXPECT_THROW(CleanUpandExit(), platform::ProcessEnded);
    EXPECT_EQ(processEnd.count(), 1);
    EXPECT_EQ(processEnd.lastCode(), 0);
    ASSERT_EQ(platform::LoadedForms::count(), 1);
    EXPECT_EQ(platform::LoadedForms::list().first(), first);
}

class RunLoopTest : public landtest::LandFixture {};

TEST_F(RunLoopTest, RestartAfterAPauseGoesOnWithTheClocks)
{
    loadLand();
    const std::int64_t t0 = clock.tickCount();
    clock.at(t0 + 3060 + 100, [] { Paused = true; });
    RunSimulation();
    ASSERT_EQ(radar().lblClock->text(), QStringLiteral("12:00:03"));

    // Resumed after a pause: no fresh start, the clocks and the presentation stay.
    PausedTotal = 10.0 / 86400.0;
    HeadingMode = 1;
    const std::int64_t t1 = clock.tickCount();
    clock.at(t1 + 2 * 3060 + 100, [] { Paused = true; });
    RunSimulation();
    EXPECT_EQ(HeadingMode, 1);
    EXPECT_EQ(radar().lblClock->text(), QStringLiteral("12:00:09"));
    EXPECT_EQ(radar().lblPlotClock->text(), QStringLiteral("00:00:09"));
}

TEST_F(RunLoopTest, PauseEndsANestedRestartAndTheInterruptedPassWithIt)
{
    loadLand();
    const std::int64_t t0 = clock.tickCount();
    std::int64_t nestedReturned = -1;
    // A handler in the middle of the first pass reloads the scenario and restarts the loop, which
    // runs on top of the interrupted pass.
    clock.at(t0 + 1000, [&] {
        Paused = true;
        ScenarioFile = QStringLiteral("default.tsd");
        LoadScenario();
        Paused = false;
        RunSimulation();
        nestedReturned = clock.tickCount();
    });
    clock.at(t0 + 1000 + 2 * 3060 + 500, [] { Paused = true; });   // in the nested loop's third pass
    RunSimulation();

    ASSERT_GE(nestedReturned, 0);
    // The interrupted pass ended at once after the nested loop: it moved nothing and added no time.
    EXPECT_EQ(clock.tickCount(), nestedReturned);
    EXPECT_EQ(radar().lblClock->text(), QStringLiteral("12:00:06"));
    EXPECT_NEAR(ScenarioClock, 0.5 + 2 * 3060.0 / 86400000.0, 1e-10);
    EXPECT_TRUE(Paused);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
}
