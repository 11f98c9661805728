// Loading demonstrations into the exercise, the demo list and its window, the description
// window, and the demonstrations that ship with the program.
#include "PlotFixture.h"

#include "plotwake/frmScenarioList.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/model/DemoFile.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Colour.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace modRadar;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

class DemoLoadTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        initPlot();
    }
    static frmScenarioList &list() { return frmScenarioList::instance(); }
    static QString description() { return frmTextViewer::instance().text(); }
    int rowOf(const QString &fileName) const
    {
        for (int i = 0; i < list().lstScenarios->count(); ++i)
            if (DemoListFileName(list().lstScenarios->item(i)->text()) == fileName)
                return i;
        return -1;
    }
};

}   // namespace

TEST_F(DemoLoadTest, ADemoFillsTheTablesResetsTheExerciseAndNamesTheRadarWindow)
{
    SimClock = 0.7;
    PlotElapsed = 0.1;
    RangeIndex = 3;
    mdi().mnuRange[3]->setChecked(true);
    OwnVesselIndex = 2;

    EXPECT_EQ(LoadDemo(QStringLiteral("Default.dem")), 0);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    ASSERT_EQ(VesselCount, 3);
    EXPECT_EQ(OwnVesselIndex, 0);
    EXPECT_EQ(VesselMotions.size(), 4u);
    EXPECT_EQ(CollisionFlags.size(), 4u);
    // B: medium, 120 at 15 kt, 6 nm on true bearing 045 from the own ship at the origin.
    EXPECT_EQ(motion(1).VesselType, 0.1);
    EXPECT_EQ(motion(1).IntendedCourse, 120);
    EXPECT_EQ(motion(1).ActualCourse, 120.0f);
    EXPECT_EQ(motion(1).IntendedSpeed, 15.0f);
    EXPECT_EQ(motion(1).ActualSpeed, 15.0f);
    EXPECT_NEAR(position(1).Lat, 4.2426, 1e-4);
    EXPECT_NEAR(position(1).Lon, 4.2426, 1e-4);
    // C: " S " is small; 3 nm on 180.
    EXPECT_EQ(motion(2).VesselType, 0.05);
    EXPECT_NEAR(position(2).Lat, -3.0, 1e-9);
    EXPECT_NEAR(position(2).Lon, 0.0, 1e-9);
    EXPECT_EQ(position(0).Lat, 0.0);
    EXPECT_EQ(position(0).Lon, 0.0);

    EXPECT_EQ(description(), QStringLiteral("First line without end mark Second line ends here.\r\n\r\nFourth line "));
    EXPECT_EQ(radar().windowTitle(), QStringLiteral("Spine test, three vessels"));
    EXPECT_EQ(SimClock, 0.5);
    EXPECT_EQ(PlotElapsed, 0.0);
    EXPECT_EQ(TimeSinceLastPlot, 0.0);
    EXPECT_EQ(radar().lblTime->text(), QStringLiteral("12:00:00"));
    EXPECT_EQ(radar().lblPlotTime->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(RangeIndex, 7);
    EXPECT_EQ(TrueViewRangeIndex, 7);
    EXPECT_EQ(RadarRange, 12.0f);
    EXPECT_EQ(TrueViewRange, 12.0f);
    EXPECT_FALSE(mdi().mnuRange[3]->isChecked());
    EXPECT_TRUE(mdi().mnuRange[7]->isChecked());
    EXPECT_TRUE(PlotMarkDue);

    // The start state is the loaded one.
    ASSERT_EQ(StartPositions.size(), 4u);
    EXPECT_EQ(StartPositions[1].Lat, position(1).Lat);
    EXPECT_EQ(StartMotions[2].IntendedCourse, 270);

    // Echo lines and true-view labels for the vessels in use; the own ship's echo stays hidden.
    frmTrueView &tv = frmTrueView::instance();
    EXPECT_FALSE(radar().lneVessel[0]->isVisible());
    EXPECT_TRUE(radar().lneVessel[1]->isVisible());
    EXPECT_TRUE(radar().lneVessel[2]->isVisible());
    EXPECT_FALSE(radar().lneVessel[3]->isVisible());
    EXPECT_FALSE(tv.lblVessel[0]->isHidden());
    EXPECT_EQ(tv.lblVessel[0]->foreColour(), platform::colour::Red);
    EXPECT_EQ(tv.lblVessel[1]->foreColour(), platform::colour::Green);
    EXPECT_TRUE(tv.lblVessel[3]->isHidden());
    // Vessel buttons of the vessels in use only.
    EXPECT_TRUE(radar().cmdVessel[2]->isEnabled());
    EXPECT_FALSE(radar().cmdVessel[3]->isEnabled());
}

TEST_F(DemoLoadTest, TheOwnShipAloneLoadsAndRuns)
{
    ASSERT_EQ(LoadDemo(QStringLiteral("Alone.dem")), 0);
    EXPECT_EQ(VesselCount, 1);
    EXPECT_EQ(motion(0).VesselType, 0.15);
    EXPECT_EQ(motion(0).ActualCourse, 90.0f);
    EXPECT_FALSE(radar().lneVessel[1]->isVisible());
    EXPECT_FALSE(radar().cmdVessel[1]->isEnabled());
    EXPECT_EQ(description(), QStringLiteral("The own ship alone.\r\n"));
    mdi().setSimEnabled(true);
    tick();
    EXPECT_NEAR(position(0).Lon, 5 * HoursPerTick, 1e-9);
}

struct DamagedFile {
    const char *name;
    const char *content;   // nullptr: no such file
    int error;
};
void PrintTo(const DamagedFile &d, std::ostream *os)
{
    *os << d.name;
}

class DamagedDemoLoadTest : public DemoLoadTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedDemoLoadTest, ShowsTheLoadDemoMessageAndLeavesTheRunningExerciseAsItWas)
{
    const DamagedFile &d = GetParam();
    runDefault();
    tick();
    tick();
    const std::vector<VesselMotion> motions = VesselMotions;
    const std::vector<VesselPosition> positions = VesselPositions;
    const double clockNow = SimClock;
    const QString text = description();
    if (d.content)
        writeProgramFile(QStringLiteral("bad.dem"), d.content);

    EXPECT_EQ(LoadDemo(QStringLiteral("bad.dem")), d.error);
    ASSERT_EQ(responder.messages().size(), 1u);
    const platform::MessageRequest &m = responder.messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("LoadDemo"));
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_TRUE(m.text.contains(QStringLiteral("bad.dem"))) << m.text.toStdString();

    EXPECT_EQ(VesselCount, 3);
    ASSERT_EQ(VesselMotions.size(), motions.size());
    for (std::size_t i = 0; i < motions.size(); ++i) {
        EXPECT_EQ(VesselPositions[i].Lat, positions[i].Lat) << i;
        EXPECT_EQ(VesselMotions[i].IntendedCourse, motions[i].IntendedCourse) << i;
    }
    EXPECT_EQ(SimClock, clockNow);
    EXPECT_EQ(description(), text);
    EXPECT_EQ(radar().windowTitle(), QStringLiteral("Spine test, three vessels"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDemoLoadTest,
    ::testing::Values(DamagedFile{"Missing", nullptr, 53},
                      DamagedFile{"TooFewFields", "Other\r\n2\r\nMEDIUM, 0, 12\r\nSMALL, 90, 10\r\n", 62},
                      DamagedFile{"CountSeven", "Other\r\n7\r\nMEDIUM, 0, 12\r\n", 9},
                      DamagedFile{"CountZero", "Other\r\n0\r\nMEDIUM, 0, 12\r\n", 9},
                      DamagedFile{"NotANumber", "Other\r\n2\r\nMEDIUM, 0, 12\r\nSMALL, west, 10, 45, 2\r\n", 13},
                      DamagedFile{"SpeedOutOfRange", "Other\r\n2\r\nMEDIUM, 0, 3.4e38\r\nSMALL, 90, 10, 45, 2\r\n",
                                  380}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DemoLoadTest, TheDemoListHoldsEveryDemoByTitleWithItsFileNameInNameOrder)
{
    writeProgramFile(QStringLiteral("b-second.dem"), "Second, with a comma\r\n1\r\nSMALL, 0, 5\r\n");
    writeProgramFile(QStringLiteral("notademo.txt"), "Not listed\r\n");
    LoadDemoList();
    QStringList items;
    for (int i = 0; i < list().lstScenarios->count(); ++i)
        items << list().lstScenarios->item(i)->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("  Alone at sea\tAlone.dem"),
                                  QStringLiteral("  Second, with a comma\tb-second.dem"),
                                  QStringLiteral("  Spine test, three vessels\tDefault.dem")}));
    EXPECT_EQ(list().lstScenarios->currentRow(), 0);
    EXPECT_EQ(list().windowTitle(), QStringLiteral("Demos"));
    EXPECT_TRUE(responder.messages().empty());
    // The file names stand in a column 150 dialog units in.
    EXPECT_EQ(list().tabStopPixels(), QFontMetrics(list().lstScenarios->font()).averageCharWidth() * 150 / 4);
}

TEST_F(DemoLoadTest, AFolderWithoutDemosSaysSoAndTheListStaysEmpty)
{
    removeProgramFile(QStringLiteral("Default.dem"));
    removeProgramFile(QStringLiteral("Alone.dem"));
    LoadDemoList();
    ASSERT_EQ(responder.messages().size(), 1u);
    const platform::MessageRequest &m = responder.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("No demos found!"));
    EXPECT_EQ(m.title, QStringLiteral("Loading Demos"));
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(list().lstScenarios->count(), 0);
    EXPECT_FALSE(processEnd.ended());
}

TEST_F(DemoLoadTest, AnEmptyDemoFileEndsTheProgramWithTheLoadDemoListMessage)
{
    writeProgramFile(QStringLiteral("empty.dem"), "");
    EXPECT_THROW(LoadDemoList(), platform::ProcessEnded);
    EXPECT_EQ(processEnd.count(), 1);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("LoadDemoList"));
    EXPECT_EQ(responder.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("empty.dem")));
}

TEST_F(DemoLoadTest, RunLoadsTheChosenDemoAndStartsItAt12Nm)
{
    runDefault();
    tick();
    mdi().setSimEnabled(false);
    RangeIndex = 2;
    RadarRange = 0.5f;
    TrafficSource = 1;
    list().lstScenarios->setCurrentRow(rowOf(QStringLiteral("Alone.dem")));
    responder.onModal([this](QWidget &) { list().cmdOK->click(); });
    radar().cboSetTraffic->setCurrentIndex(0);
    radar().cboSetTraffic_Click();

    ASSERT_EQ(responder.modalWindows().size(), 1);
    EXPECT_EQ(responder.modalWindows()[0], &list());
    EXPECT_EQ(VesselCount, 1);
    EXPECT_EQ(radar().windowTitle(), QStringLiteral("Alone at sea"));
    EXPECT_EQ(RangeIndex, 7);
    EXPECT_EQ(RadarRange, 12.0f);
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(TrafficSource, 0);
    EXPECT_EQ(CursorX, 0.0);
    EXPECT_EQ(SimClock, 0.5);
}

TEST_F(DemoLoadTest, RunStartsTheTargetsLevelWithTheOwnShipWhileTheTimerRuns)
{
    runDefault();
    ASSERT_TRUE(mdi().simEnabled());
    list().lstScenarios->setCurrentRow(rowOf(QStringLiteral("Default.dem")));
    list().cmdOK_Click();
    EXPECT_NEAR(position(1).Lat, 6 * std::cos(M_PI / 4), 1e-9);
    EXPECT_NEAR(position(2).Lat, -3.0, 1e-9);
}

TEST_F(DemoLoadTest, RunWithAnUnreadableDemoShowsTheMessageButStillClosesAndRunsTheTimer)
{
    runDefault();
    mdi().setSimEnabled(false);
    writeProgramFile(QStringLiteral("Broken.dem"), "Broken\r\nmany\r\n");
    LoadDemoList();
    list().lstScenarios->setCurrentRow(rowOf(QStringLiteral("Broken.dem")));
    list().show();
    list().cmdOK_Click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("LoadDemo"));
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_EQ(VesselCount, 3);
    EXPECT_TRUE(mdi().mnuRange[7]->isChecked());
}

TEST_F(DemoLoadTest, DoubleClickRunsAndCancelPutsTheTrafficListBackWithoutOpeningAWindow)
{
    runDefault();
    list().lstScenarios->setCurrentRow(rowOf(QStringLiteral("Alone.dem")));
    list().show();
    list().lstScenarios_DblClick();
    EXPECT_EQ(VesselCount, 1);

    TrafficSource = 0;
    radar().cboSetTraffic->setEnabled(false);
    radar().cboSetTraffic->setCurrentIndex(2);
    radar().cboSetTraffic->setEnabled(true);
    list().show();
    list().cmdCancel_Click();
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(radar().cboSetTraffic->currentIndex(), 0);
    EXPECT_TRUE(radar().cboSetTraffic->isEnabled());
    EXPECT_TRUE(responder.modalWindows().isEmpty());
}

TEST_F(DemoLoadTest, DescriptionShowsTheTitleInCapitalsAndTheTextLockedReadFromTheProgramFolder)
{
    // The current folder is elsewhere: the description still comes from the program folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    list().lstScenarios->setCurrentRow(rowOf(QStringLiteral("Default.dem")));
    QString shown;
    bool locked = false;
    responder.onModal([&](QWidget &w) {
        shown = frmTextViewer::instance().text();
        locked = frmTextViewer::instance().txtDescription->isReadOnly();
        EXPECT_EQ(&w, &frmTextViewer::instance());
    });
    list().cmdDescription_Click();
    QDir::setCurrent(before);
    EXPECT_EQ(shown, QStringLiteral("SPINE TEST, THREE VESSELS\r\n\r\nFirst line without end mark Second line ends "
                                    "here.\r\n\r\nFourth line "));
    EXPECT_TRUE(locked);
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(DemoLoadTest, ADescriptionThatCannotBeReadEndsTheProgramWithItsMessage)
{
    writeProgramFile(QStringLiteral("Short.dem"), "Short\r\n5\r\nMEDIUM, 0, 1\r\n");
    LoadDemoList();
    list().lstScenarios->setCurrentRow(rowOf(QStringLiteral("Short.dem")));
    EXPECT_THROW(list().cmdDescription_Click(), platform::ProcessEnded);
    ASSERT_EQ(responder.messages().size(), 1u);
    const platform::MessageRequest &m = responder.messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("frmScenarioList.cmdDescription"));
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_TRUE(m.text.endsWith(QStringLiteral(" Short.dem"))) << m.text.toStdString();
}

// --- the demonstrations that ship with the program

namespace {

// The CPA a shipped demo's description gives for a target, which SolveRelativeMotion must agree
// with to its last shown decimal.
struct ShippedCPA {
    const char *file;
    int target;         // 1 = B
    const char *text;   // as the description writes it, e.g. "CPA is 1.1 nm" or "CPA 0.26 nm"
    double cpa;         // nm
    double tcpa;        // minutes, as "about N minutes"
};
void PrintTo(const ShippedCPA &s, std::ostream *os)
{
    *os << s.file << " " << char('A' + s.target);
}

const ShippedCPA ShippedCPAs[] = {
    {"Default.dem", 1, "CPA is 1.1 nm", 1.1, 26},
    {"Default.dem", 2, "2.2 nm off", 2.2, 36},
    {"Default.dem", 3, "5.7 nm off", 5.7, 15},
    {"HeadOn.dem", 1, "CPA is only 0.5 nm", 0.5, 22},
    {"CrossingFromStarboard.dem", 1, "CPA is 0.35 nm", 0.35, 30},
    {"CrossingFromPort.dem", 1, "CPA is 0.6 nm", 0.6, 27},
    {"Overtaken.dem", 1, "CPA is 0.5 nm", 0.5, 29},
    {"Overtaking.dem", 1, "CPA is 0.6 nm", 0.6, 30},
    {"CollisionCourse.dem", 1, "CPA is 0.0 nm", 0.0, 31},
    {"CloseQuarters.dem", 1, "CPA 0.8 nm", 0.8, 19},
    {"CloseQuarters.dem", 2, "CPA 0.26 nm", 0.26, 22},
    {"CloseQuarters.dem", 3, "CPA 1.2 nm", 1.2, 26},
    {"CloseQuarters.dem", 4, "CPA 0.16 nm", 0.16, 45},
    {"CloseQuarters.dem", 5, "CPA 1.6 nm", 1.6, 33},
};

class ShippedDemoTest : public DemoLoadTest {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        useShippedData();
        initPlot();
    }
};

class ShippedCPATest : public ShippedDemoTest, public ::testing::WithParamInterface<ShippedCPA> {};

}   // namespace

TEST_F(ShippedDemoTest, EveryShippedDemoIsListedAndLoadsWithItsTargetsWhereBearingAndRangePutThem)
{
    const QStringList files = QDir(plottest::shippedDataFolder()).entryList({QStringLiteral("*.dem")}, QDir::Files);
    ASSERT_GE(files.size(), 8);
    ASSERT_TRUE(files.contains(QStringLiteral("Default.dem")));
    EXPECT_EQ(list().lstScenarios->count(), files.size());
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const DemoData demo = ReadDemo(plottest::shippedDataFolder(), file);
        ASSERT_EQ(LoadDemo(file), 0);
        EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(radar().windowTitle(), demo.title);
        EXPECT_GE(rowOf(file), 0);
        ASSERT_EQ(VesselCount, static_cast<int>(demo.vessels.size()));
        for (int i = 0; i < VesselCount; ++i) {
            const DemoVessel &v = demo.vessels[static_cast<std::size_t>(i)];
            EXPECT_NE(motion(i).VesselType, 0.0) << i;
            EXPECT_GE(v.course, 0);
            EXPECT_LT(v.course, 360);
            if (i == 0)
                continue;
            float bearing = 0;
            double range = 0;
            modShoalmarkCommon::GetVector(position(0), position(i), bearing, range);
            EXPECT_NEAR(range, v.range, 1e-9) << i;
            EXPECT_NEAR(std::remainder(bearing - v.bearing, 360.0), 0.0, 1e-3) << i;
            EXPECT_LT(range, 12.0) << "on the 12 nm scope from the start " << i;
        }
        // A description for the student, more than a line or two.
        EXPECT_GT(description().size(), 300);
    }
}

TEST_P(ShippedCPATest, TheDescriptionGivesTheCPAThatTheRelativeMotionSolutionFinds)
{
    const ShippedCPA &s = GetParam();
    ASSERT_EQ(LoadDemo(QString::fromLatin1(s.file)), 0);
    ASSERT_LT(s.target, VesselCount);
    const VesselMotion &own = motion(0);
    const VesselMotion &t = motion(s.target);
    float bearing = 0;
    double range = 0;
    modShoalmarkCommon::GetVector(position(0), position(s.target), bearing, range);
    float cpa = 0, bcpa = 0, srm = 0, drm = 0;
    double tcpa = 0;
    modShoalmarkCommon::SolveRelativeMotion(t.ActualCourse, t.ActualSpeed, own.ActualCourse, own.ActualSpeed, bearing,
                                            static_cast<float>(range), 0.0, cpa, bcpa, srm, drm, tcpa);
    const QString text = QString::fromLatin1(s.text);
    const int decimals = static_cast<int>(text.section(u'.', 1).section(u' ', 0, 0).size());
    EXPECT_NEAR(cpa, s.cpa, 0.5 * std::pow(10.0, -decimals) + 1e-6);
    EXPECT_NEAR(tcpa, s.tcpa, 0.5 + 1e-6);
    EXPECT_TRUE(description().contains(text)) << description().toStdString();
    EXPECT_TRUE(description().contains(QStringLiteral("%1 minutes").arg(static_cast<int>(s.tcpa))))
        << description().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Demos, ShippedCPATest, ::testing::ValuesIn(ShippedCPAs), [](const auto &info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    return name + "_" + std::string(1, char('A' + info.param.target));
});

TEST_F(ShippedDemoTest, TheCollisionCourseDemoAnnouncesItsCollisionAtEveryTimeFactor)
{
    for (std::int16_t factor : {0, 2, 4, 5, 6}) {
        SCOPED_TRACE(TimeFactorTable[static_cast<std::size_t>(factor)]);
        ASSERT_EQ(LoadDemo(QStringLiteral("CollisionCourse.dem")), 0);
        SetTimeFactor(factor);
        mdi().setSimEnabled(true);
        responder.clear();
        // An hour: the CPA falls about 31 minutes after the start.
        while (SimClock < 0.5 + 1.0 / 24)
            tick();
        EXPECT_EQ(responder.messageTexts(), QStringList{QStringLiteral("COLLISION!")});
    }
}

// A demo run from the list during a pause runs, and the window no longer says it is paused.
TEST_F(DemoLoadTest, RunDuringAPauseEndsThePause)
{
    runDefault();
    radar().cmdPause->click();
    ASSERT_FALSE(mdi().simEnabled());
    ASSERT_TRUE(radar().lblPaused->isVisibleTo(&radar()));
    list().lstScenarios->setCurrentRow(rowOf(QStringLiteral("Alone.dem")));
    responder.onModal([this](QWidget &) { list().cmdOK->click(); });
    radar().cboSetTraffic->setCurrentIndex(0);
    radar().cboSetTraffic_Click();

    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_FALSE(radar().lblPaused->isVisibleTo(&radar()));
    EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Pause"));
    EXPECT_FALSE(mdi().mnuPause->isChecked());
    radar().cmdPause->click();   // and Pause pauses again at once
    EXPECT_FALSE(mdi().simEnabled());
}
