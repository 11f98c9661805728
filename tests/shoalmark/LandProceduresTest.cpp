// What a scenario load sets up (scales, chart scale, chart placement, screen placement), and the
// small procedures around the radar: VRM and EBL switches.
#include "LandFixture.h"
#include "support/widgets/ScreenPixels.h"

#include "shoalmark/frmSaveScenario.h"

#include "platform/Colour.h"
#include "platform/TextInput.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <utility>
#include <vector>

using namespace modShoalmarkLand;

namespace {

class ProceduresTest : public landtest::LandFixture {
protected:
    // The frame pixel at which a chart point lies.
    static QPoint inFrame(double east, double north)
    {
        return radar().picChart->pos() + radar().picChart->pixelAt(east, north);
    }
    static QPoint frameCentre() { return QPoint(radar().picFrame->width() / 2, radar().picFrame->height() / 2); }
};

}   // namespace

TEST_F(ProceduresTest, LoadSetsUpScalesChartAndScreen)
{
    loadLand();
    frmRadarLand &w = radar();
    ASSERT_EQ(RangeScales.Count(), 8);
    const char *titles[] = {"0.25", "0.50", "0.75", "1.5", "3", "6", "12", "24"};
    for (int i = 0; i < 8; ++i) {
        QAction *item = w.mnuRadarRange[static_cast<std::size_t>(i)];
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromLatin1(titles[i]));
        EXPECT_TRUE(item->isEnabled()) << titles[i];
        EXPECT_EQ(item->isChecked(), i == 2) << titles[i];
    }
    EXPECT_EQ(CurrentRange, &RangeScales(QStringLiteral("0.75")));
    EXPECT_EQ(w.lblRange->text(), QStringLiteral("RANGE 0.75"));
    EXPECT_EQ(w.lblRR->text(), QStringLiteral("RR 0.25"));
    EXPECT_TRUE(HeadingLineOn);
    EXPECT_TRUE(EBLRelative);
    EXPECT_EQ(ChartFile, QStringLiteral("SPINE.GIF"));

    // The chart's scale: 2 nm across from east 0, north 2 at the top, square pixels.
    const platform::DrawingSurface &chart = *w.picChart;
    EXPECT_EQ(chart.width(), 200);
    EXPECT_EQ(chart.height(), 200);
    EXPECT_DOUBLE_EQ(chart.scaleLeft(), 0.0);
    EXPECT_DOUBLE_EQ(chart.scaleTop(), 2.0);
    EXPECT_DOUBLE_EQ(chart.scaleWidth(), 2.0);
    EXPECT_DOUBLE_EQ(chart.scaleHeight(), -2.0);

    // The radar screen: 1.05 ranges either side of the own ship, north up.
    const platform::DrawingSurface &screen = *w.picScreen;
    const double r = 0.75;
    EXPECT_NEAR(screen.scaleLeft(), 1.0 - 1.05 * r, 1e-6);
    EXPECT_NEAR(screen.scaleTop(), 1.0 + 1.05 * r, 1e-6);
    EXPECT_NEAR(screen.scaleWidth(), 2.1 * r, 1e-6);
    EXPECT_NEAR(screen.scaleHeight(), -2.1 * r, 1e-6);
    // Its bearing scale (seen in the corners, beyond 1.05 ranges): a circle at 1.07 ranges, a
    // long tick every 10 degrees, a short one every 5, a dot at every other degree.
    const testsupport::SeenPicture seen(screen);
    auto green = [&](double bearing, double distance, int reach) {
        return seen.near(testsupport::polar(1, 1, bearing, distance * r), platform::colour::Green, reach);
    };
    EXPECT_TRUE(green(43, 1.07, 1));
    EXPECT_TRUE(green(40, 1.04, 1));
    EXPECT_TRUE(green(45, 1.06, 1));
    EXPECT_FALSE(green(45, 1.035, 0));
    EXPECT_TRUE(green(42, 1.05, 1));
    EXPECT_FALSE(green(42, 1.035, 1));
}

TEST_F(ProceduresTest, RangesLineOffersOnlyItsScales)
{
    writeProgramFile(QStringLiteral("default.tsd"),
                     "CHART spine.gif,0,2,2\r\nVESSEL 1,1,120,0,M\r\nRANGES 1.5,6,3\r\n");
    loadLand();
    for (const clsRange &scale : RangeScales) {
        const bool offered = scale.fRange >= 1.5f && scale.fRange <= 6.0f;
        QAction *item = radar().mnuRadarRange[static_cast<std::size_t>(scale.iMenuSubscript)];
        EXPECT_EQ(item->isEnabled(), offered) << scale.sRangeTitle.toStdString();
        EXPECT_EQ(item->isChecked(), scale.fRange == 3.0f) << scale.sRangeTitle.toStdString();
    }
    EXPECT_FLOAT_EQ(CurrentRange->fRange, 3.0f);
}

struct Centring {
    const char *name;
    const char *positionLine;   // nullptr: none
    QPointF centre;
};
inline void PrintTo(const Centring &c, std::ostream *os)
{
    *os << c.name;
}

class CentringTest : public ProceduresTest, public ::testing::WithParamInterface<Centring> {};

// A scenario loaded into the running program (the window shown and laid out).
TEST_P(CentringTest, ChartIsCentredOnThePositionLineOrTheOwnShip)
{
    loadLand();
    QByteArray scenario = "CHART spine.gif,0,2,2\r\nVESSEL 0.8,1.3,0,0,M\r\nRANGES 0.25,24,0.75\r\n";
    if (GetParam().positionLine)
        scenario += QByteArray(GetParam().positionLine) + "\r\n";
    writeProgramFile(QStringLiteral("centring.tsd"), scenario);
    ScenarioFile = QStringLiteral("centring.tsd");
    LoadScenario();
    ASSERT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    const QPoint at = inFrame(GetParam().centre.x(), GetParam().centre.y());
    EXPECT_LE((at - frameCentre()).manhattanLength(), 2) << at.x() << "," << at.y();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CentringTest,
                         ::testing::Values(Centring{"NoPosition", nullptr, QPointF(0.8, 1.3)},
                                           Centring{"Position", "POSITION 0.5,1.5", QPointF(0.5, 1.5)},
                                           Centring{"PositionNorthOnly", "POSITION 0,0.4", QPointF(0.0, 0.4)},
                                           Centring{"PositionZero", "POSITION 0,0", QPointF(0.8, 1.3)},
                                           Centring{"PositionNegative", "POSITION -1,-1", QPointF(0.8, 1.3)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProceduresTest, VrmSwitchShowsItsReadoutAndRingAndRubsThemOut)
{
    loadLand();
    frmRadarLand &w = radar();
    VRM = 0.4f;
    SetVRM(true);
    EXPECT_TRUE(VRMOn);
    EXPECT_FALSE(w.lblVRM->isHidden());
    EXPECT_EQ(w.lblVRM->text(), QStringLiteral("VRM 0.40"));
    EXPECT_TRUE(w.cmdVRMIn->isEnabled());
    EXPECT_TRUE(w.cmdVRMOut->isEnabled());
    const QPointF onRing = testsupport::polar(1, 1, 135, 0.4);
    EXPECT_TRUE(testsupport::SeenPicture(*w.picScreen).near(onRing, platform::colour::Green));

    SetVRM(false);
    EXPECT_FALSE(VRMOn);
    EXPECT_TRUE(w.lblVRM->isHidden());
    EXPECT_FALSE(w.cmdVRMIn->isEnabled());
    EXPECT_FALSE(w.cmdVRMOut->isEnabled());
    EXPECT_FALSE(testsupport::SeenPicture(*w.picScreen).near(onRing, platform::colour::Green));
}

TEST_F(ProceduresTest, EblSwitchShowsItsReadoutAndLeavesTheButtonsWhenSwitchedOff)
{
    loadLand();
    frmRadarLand &w = radar();
    w.cmdEBLClockwise->setEnabled(false);
    w.cmdEBLCtrClock->setEnabled(false);
    EBLAngle = 30;
    SetEBL(true);
    EXPECT_TRUE(EBLOn);
    EXPECT_FALSE(w.lblEBL->isHidden());
    EXPECT_EQ(w.lblEBL->text(), QStringLiteral("EBL 030 R"));
    EXPECT_TRUE(w.cmdEBLClockwise->isEnabled());
    EXPECT_TRUE(w.cmdEBLCtrClock->isEnabled());

    SetEBL(false);
    EXPECT_FALSE(EBLOn);
    EXPECT_TRUE(w.lblEBL->isHidden());
    EXPECT_TRUE(w.cmdEBLClockwise->isEnabled());
    EXPECT_TRUE(w.cmdEBLCtrClock->isEnabled());
}

// The frame takes the window's size before the first scenario pans the chart in it, although
// the window is not shown yet.
TEST_F(ProceduresTest, ChartIsCentredOnTheOwnShipAtStartUp)
{
    loadLand();
    QCoreApplication::processEvents();
    const QPoint at = inFrame(OwnVessel->Lon(), OwnVessel->Lat());
    EXPECT_GT(radar().picFrame->height(), 400);
    EXPECT_LE((at - frameCentre()).manhattanLength(), 2) << at.x() << "," << at.y();
}

// What the running program shows and holds, to compare before and after a load.
struct ProgramState {
    QString title, listEntry, chartFile;
    float chartRefX = 0, chartRefY = 0, chartWidth = 0;
    QImage chart;
    std::vector<std::array<float, 4>> vessels;   // east, north, course, speed
    const clsVessel *own = nullptr;
    const clsRange *range = nullptr;
    std::vector<std::pair<bool, bool>> rangeItems;   // enabled, checked
    int timeFactor = 0, labels = 0;
    bool vrm = false, ebl = false, headingLine = false;

    static ProgramState now()
    {
        frmRadarLand &w = frmRadarLand::instance();
        ProgramState s;
        s.title = w.windowTitle();
        s.listEntry = w.cboScenario->currentText();
        s.chartFile = ChartFile;
        s.chartRefX = ChartRefX;
        s.chartRefY = ChartRefY;
        s.chartWidth = ChartWidth;
        s.chart = w.picChart->seenImage();
        for (const clsVessel &v : Vessels)
            s.vessels.push_back({v.Lon(), v.Lat(), v.ActualCourse(), v.ActualSpeed()});
        s.own = OwnVessel;
        s.range = CurrentRange;
        w.mnuRadarRange.forEachLoaded(
            [&](int, QAction *item) { s.rangeItems.emplace_back(item->isEnabled(), item->isChecked()); });
        s.timeFactor = TimeFactor;
        w.lblVessel.forEachLoaded([&](int, platform::SurfaceLabel *) { ++s.labels; });
        s.vrm = VRMOn;
        s.ebl = EBLOn;
        s.headingLine = HeadingLineOn;
        return s;
    }
    bool operator==(const ProgramState &) const = default;
};

struct DamagedScenario {
    const char *name;
    const char *content;   // nullptr: the file is missing
};
inline void PrintTo(const DamagedScenario &d, std::ostream *os)
{
    *os << d.name;
}

class DamagedLoadTest : public ProceduresTest, public ::testing::WithParamInterface<DamagedScenario> {};

// Loading a damaged scenario while one runs ends the program through the fatal report, and
// leaves everything as it was until then: nothing is half loaded.
TEST_P(DamagedLoadTest, ADamagedScenarioLoadedWhileRunningChangesNothing)
{
    loadLand();
    frmRadarLand &w = radar();
    // Running, with settings a load would reset.
    clock.after(4000, [] { Paused = true; });
    RunSimulation();
    Paused = false;
    w.setTimeFactorIndex(2);
    w.mnuRadarRange_Click(4);
    VRM = 0.4f;
    SetVRM(true);
    SetEBL(true);
    HeadingLineOn = false;
    Vessels(2).SetSpeed(5, true);
    writeProgramFile(QStringLiteral("short.gif"), "GIF");
    const ProgramState before = ProgramState::now();
    ASSERT_EQ(before.vessels.size(), 3u);

    if (GetParam().content)
        writeProgramFile(QStringLiteral("damaged.tsd"), GetParam().content);
    ScenarioFile = QStringLiteral("damaged.tsd");
    EXPECT_THROW(LoadScenario(), platform::ProcessEnded);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_TRUE(responder.lastMessage().text.endsWith(QStringLiteral(" occurred at LoadScenario\r\n")))
        << responder.lastMessage().text.toStdString();
    EXPECT_TRUE(ProgramState::now() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLoadTest,
    ::testing::Values(
        DamagedScenario{"Missing", nullptr},
        DamagedScenario{"MissingChart",
                        "DESCRIPTION Other\r\nVESSEL 1,1,0,3,S\r\nRANGES 0.25,3,1.5\r\nCHART none.gif,0,2,2\r\n"},
        DamagedScenario{"ChartNotAPicture", "DESCRIPTION Other\r\nVESSEL 1,1,0,3,S\r\nCHART short.gif,0,2,2\r\n"},
        DamagedScenario{"SevenVessels",
                        "DESCRIPTION Other\r\nRANGES 0.25,3,1.5\r\nVESSEL 1,1,0,0,M\r\nVESSEL 1,1.1,0,0,M\r\n"
                        "VESSEL 1,1.2,0,0,M\r\nVESSEL 1,1.3,0,0,M\r\nVESSEL 1,1.4,0,0,M\r\nVESSEL 1,1.5,0,0,M\r\n"
                        "VESSEL 1,1.6,0,0,M\r\n"},
        DamagedScenario{"TooFewFields", "DESCRIPTION Other\r\nVESSEL 1,1,0,3,S\r\nVESSEL 1,1\r\n"},
        DamagedScenario{"TooLarge", "DESCRIPTION Other\r\nVESSEL 1e39,1,0,3,S\r\n"},
        DamagedScenario{"NoVessel", "DESCRIPTION Other\r\nRANGES 0.25,3,1.5\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// A description of any length is kept, but the caption shows only its start: a window system
// refuses a title beyond its limits.
TEST_F(ProceduresTest, AHugeDescriptionIsCutInTheCaption)
{
    loadLand();
    // As long as a scenario file may be (platform::TextFileLimit), far beyond any title bar.
    QByteArray huge = "DESCRIPTION " + QByteArray(platform::TextFileLimit - 1024, 'W') + "\r\n";
    huge += "CHART spine.gif,0,2,2\r\nVESSEL 1,1,120,0,M\r\nRANGES 0.25,24,0.75\r\n";
    writeProgramFile(QStringLiteral("huge.tsd"), huge);
    ScenarioFile = QStringLiteral("huge.tsd");
    LoadScenario();
    ASSERT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").left(200).toStdString();
    const QString title = radar().windowTitle();
    EXPECT_LE(title.size(), 300);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Quorvel Tessaran - WWWW")));
    EXPECT_TRUE(title.endsWith(QStringLiteral(", chart width 2 nmi"))) << title.right(40).toStdString();
}

// A modal window open inside a pass of the run loop holds the simulation: while it is open
// neither the clocks nor the vessels go on, and when it closes they go on from where they
// stood. At x 10 a minute in a window would otherwise move every vessel ten minutes at once.
struct HeldWindow {
    const char *name;
    std::int64_t heldMs;
    // Simulated seconds from the start to the pause: the passes' real time without the time the
    // window was open, times their time factor.
    double simulatedSeconds;
    const char *clockText;
    // When the last plot mark fell (3-minute interval), in real milliseconds after the loop's
    // start; the time a window was open after it moves it on, as that time is not the
    // exercise's. A minute at x 10 would otherwise have plotted on the second revolution.
    std::int64_t lastPlotMs;
};
inline void PrintTo(const HeldWindow &h, std::ostream *os)
{
    *os << h.name;
}

class HeldWindowTest : public ProceduresTest, public ::testing::WithParamInterface<HeldWindow> {};

TEST_P(HeldWindowTest, TheTimeAModalWindowIsOpenIsNoPartOfThePass)
{
    const HeldWindow &c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    // The own ship 0.02 nm west of the low land east of it; B on open water, north at 12 kt.
    writeProgramFile(QStringLiteral("default.tsd"), "DESCRIPTION Held windows\r\n"
                                                    "CHART spine.gif,0,2,2\r\n"
                                                    "VESSEL 1.28,1,90,0,M\r\n"
                                                    "VESSEL 0.5,0.2,0,12,M\r\n"
                                                    "RANGES 0.25,24,0.75\r\n");
    loadLand();
    frmRadarLand &w = radar();
    w.setTimeFactorIndex(5);
    ASSERT_EQ(TimeFactor, 10);
    PlotInterval = 3;
    constexpr double MsPerDay = 86400000.0;
    constexpr std::int64_t PassMs = 3060;
    const std::int64_t t0 = clock.tickCount();
    const double start = clock.now();
    std::int64_t pauseAt = t0 + 1000 + c.heldMs + PassMs + 1000;   // in the third pass

    // Each window opens a third of the way round the first revolution.
    responder.onModal([&](QWidget &window) {
        clock.advance(c.heldMs);
        if (auto *save = qobject_cast<frmSaveScenario *>(&window)) {
            save->txtFilename->setText(QStringLiteral("mine"));
            save->txtDescription->setText(QStringLiteral("Mine"));
            save->cmdOK->click();   // saved and loaded: the new scenario runs at x 1
        }
    });
    responder.whileMessageShown = [&](const platform::MessageRequest &) { clock.advance(c.heldMs); };
    if (name == QLatin1String("ManeuverWindow")) {
        clock.at(t0 + 1000, [&] { w.cmdVessel[2]->click(); });
    } else if (name == QLatin1String("CPAWindow")) {
        w.optCPAInfo->click();
        clock.at(t0 + 1000, [&] { w.cmdVessel[2]->click(); });
    } else if (name == QLatin1String("MessageBox")) {
        clock.at(t0 + 1000,
                 [&] { w.picChart_MouseDown(platform::mouse::RightButton, platform::mouse::ShiftKey, 1, 1); });
    } else if (name == QLatin1String("SaveDialog")) {
        clock.at(t0 + 1000, [&] { w.mnuSaveScenario_Click(); });
    } else {
        // Underway at 6 kt: 0.051 nm in the first pass at x 10, onto the land; the second pass
        // begins with the grounding message, which sets x 1. (In Radar View: on this small
        // chart the own-ship symbol of Chart View covers the pixel under the ship.)
        w.mnuScreenMode_Click();
        OwnVessel->SetSpeed(6, true);
        pauseAt = t0 + 2 * PassMs + c.heldMs + 1000;
    }
    clock.at(pauseAt, [] { Paused = true; });
    RunSimulation();

    ASSERT_EQ(responder.messages().size() + responder.modalWindows().size(), 1u);
    EXPECT_NEAR(ScenarioClock, 0.5 + c.simulatedSeconds * 1000 / MsPerDay, 1e-9);
    EXPECT_NEAR(PlotClock, c.simulatedSeconds * 1000 / MsPerDay, 1e-9);
    EXPECT_EQ(w.lblClock->text(), QString::fromLatin1(c.clockText));
    // B has gone north by its speed over the simulated time, and no more.
    EXPECT_FLOAT_EQ(Vessels(2).Lon(), 0.5f);
    EXPECT_NEAR(Vessels(2).Lat(), 0.2 + 12 * c.simulatedSeconds / 3600, 1e-5);
    EXPECT_NEAR(LastPlotTime, start + c.lastPlotMs / MsPerDay, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Windows, HeldWindowTest,
                         ::testing::Values(
                             // A second of the first pass, and the whole second one, at x 10.
                             HeldWindow{"ManeuverWindow", 60000, 40.6, "12:00:41", 60000},
                             HeldWindow{"CPAWindow", 20000, 40.6, "12:00:41", 20000},
                             HeldWindow{"MessageBox", 60000, 40.6, "12:00:41", 60000},
                             // The scenario saved and loaded from the dialog starts at x 1 with the clock at noon, and
                             // plots on its first revolution.
                             HeldWindow{"SaveDialog", 60000, 4.06, "12:00:04", 61000},
                             // One pass at x 10, the next at x 1 after the message.
                             HeldWindow{"GroundingMessage", 210000, 33.66, "12:00:34", 210000}),
                         [](const auto &info) { return std::string(info.param.name); });
