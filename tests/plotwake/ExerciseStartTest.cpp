// What every start of an exercise does, whichever window starts it (a demonstration from the
// list, typed-in targets, random targets) and Repeat: no letter of another exercise's vessels
// left on the scope, the own ship's readout of the new exercise at once, and the description
// that belongs to it.
#include "PlotFixture.h"

#include "plotwake/frmRandom.h"
#include "plotwake/frmScenarioList.h"
#include "plotwake/frmSetTargets.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/model/DemoFile.h"

#include "common/widgets/frmManeuver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace modRadar;

namespace {

// Six vessels, all on the 12 nm scope.
const char *const SixDem = "Six at sea\r\n 6\r\nSMALL, 200, 12\r\nMEDIUM, 90, 10, 10, 3\r\nMEDIUM, 180, 8, 100, 4\r\n"
                           "LARGE, 270, 6, 200, 5\r\nSMALL, 0, 15, 300, 6\r\nMEDIUM, 45, 5, 50, 7\r\n"
                           "Six vessels to plot.\r\n";

class ExerciseStartTest : public plottest::PlotFixture {
public:
    // Picks a traffic source in the radar window and runs the action while its window is open.
    void fromTrafficList(int source, std::function<void(QWidget &)> action)
    {
        responder.onModal(std::move(action));
        radar().cboSetTraffic->setEnabled(false);
        radar().setTrafficIndex(source == 0 ? 1 : 0);
        radar().cboSetTraffic->setEnabled(true);
        radar().setTrafficIndex(source);
    }

protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        initPlot();
        runDefault();
        writeProgramFile(QStringLiteral("Six.dem"), SixDem);
        LoadDemoList();
        ASSERT_EQ(LoadDemo(QStringLiteral("Six.dem")), 0);
        ASSERT_EQ(VesselCount, 6);
        responder.clear();
    }

    static bool letterShown(int i) { return !radar().lblVessel[i]->isHidden(); }
};

struct Source {
    const char *name;
    std::function<void(ExerciseStartTest &)> start;
    int vessels;
    const char *readout;   // the own ship's speed and course the new exercise starts with
    const char *description;
    const char *caption;   // the radar window's: a demonstration's title, else the window's own
};

void PrintTo(const Source &s, std::ostream *os)
{
    *os << s.name;
}

class ExerciseStartBySourceTest : public ExerciseStartTest, public ::testing::WithParamInterface<Source> {};

const Source Sources[] = {
    {"Demo",
     [](ExerciseStartTest &t) {
         t.fromTrafficList(0, [](QWidget &) {
             frmScenarioList &list = frmScenarioList::instance();
             for (int i = 0; i < list.lstScenarios->count(); ++i)
                 if (DemoListFileName(list.lstScenarios->item(i)->text()) == QStringLiteral("Alone.dem"))
                     list.lstScenarios->setCurrentRow(i);
             list.cmdOK->click();
         });
     },
     1, "Speed = 5.0 kt\r\nCourse = 090 T", "The own ship alone.\r\n", "Alone at sea"},
    {"Typed",
     [](ExerciseStartTest &t) {
         t.fromTrafficList(1, [](QWidget &) {
             frmSetTargets &w = frmSetTargets::instance();
             w.txtTargets->setText(QStringLiteral("1"));
             w.cboType[0]->setCurrentIndex(2);
             w.txtHeading[0]->setText(QStringLiteral("45"));
             w.txtSpeed[0]->setText(QStringLiteral("10"));
             w.txtHeading[1]->setText(QStringLiteral("200"));
             w.txtSpeed[1]->setText(QStringLiteral("15"));
             w.txtBearing[1]->setText(QStringLiteral("45"));
             w.txtRange[1]->setText(QStringLiteral("6"));
             w.cmdRun->click();
         });
     },
     2, "Speed = 10.0 kt\r\nCourse = 045 T", "", "Radar"},
    {"Random",
     [](ExerciseStartTest &t) {
         t.fromTrafficList(2, [](QWidget &w) {
             auto &random = static_cast<frmRandom &>(w);
             random.optEasy->setChecked(true);
             random.cmdRun->click();
         });
     },
     5, "Speed = 5.0 kt\r\nCourse = 000 T", "", "Radar"},
};

}   // namespace

TEST_P(ExerciseStartBySourceTest, LeavesNothingOfTheExerciseBeforeOnTheScopeOrInTheReadouts)
{
    const Source &s = GetParam();
    // The six letters up, the old exercise's readout written by a tick, then a pause.
    tick();
    ASSERT_EQ(radar().lblVesselData->text(), QStringLiteral("Speed = 12.0 kt\r\nCourse = 200 T"));
    radar().cmdIdentify->click();
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(letterShown(i)) << i;
    radar().cmdPause->click();

    s.start(*this);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    ASSERT_EQ(VesselCount, s.vessels);
    EXPECT_TRUE(mdi().simEnabled());
    // Before any tick: the new own ship's readout, no letter of any vessel.
    EXPECT_EQ(radar().lblVesselData->text(), QString::fromLatin1(s.readout));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(letterShown(i)) << i;
    // The description stored with it is its own.
    EXPECT_EQ(frmTextViewer::instance().text(), QString::fromLatin1(s.description));
    // So is the caption: never the title of the demonstration that ran before.
    EXPECT_EQ(radar().windowTitle(), QString::fromLatin1(s.caption));

    // Paused again, Identify shows the letters of the new exercise's vessels only.
    radar().cmdPause->click();
    radar().cmdIdentify->click();
    EXPECT_TRUE(letterShown(0));
    for (int i = s.vessels; i < 6; ++i)
        EXPECT_FALSE(letterShown(i)) << i;
    EXPECT_EQ(radar().lblVesselData->text(), QString::fromLatin1(s.readout));
}

INSTANTIATE_TEST_SUITE_P(Sources, ExerciseStartBySourceTest, ::testing::ValuesIn(Sources),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExerciseStartTest, RepeatDuringAPauseShowsTheStartReadoutAtOnceAndStaysPaused)
{
    // The own ship ordered slower, then paused.
    responder.onModal([](QWidget &) {
        frmManeuver &w = frmManeuver::instance();
        w.txtSpeed->setText(QStringLiteral("2"));
        w.cmdExecute->click();
    });
    radar().cmdVessel[0]->click();
    tick();
    ASSERT_EQ(radar().lblVesselData->text(), QStringLiteral("Speed = 2.0 kt\r\nCourse = 200 T"));
    radar().cmdPause->click();

    radar().cmdRepeat->click();
    EXPECT_FALSE(mdi().simEnabled());
    EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Resume"));
    EXPECT_EQ(radar().lblVesselData->text(), QStringLiteral("Speed = 12.0 kt\r\nCourse = 200 T"));
    EXPECT_EQ(radar().lblTime->text(), QStringLiteral("12:00:00"));
}
