// Start-up of the plotting simulator, in this process on the test clock: the state Main leaves,
// the splash time, the yaw table's refusals, the windows InitRadarTables builds, the about box.
#include "PlotFixture.h"

#include "plotwake/frmAbout.h"
#include "plotwake/frmBackSim.h"
#include "plotwake/frmScenarioList.h"
#include "plotwake/frmSplash.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/frmTrueView.h"

#include "common/modShoalmarkCommon.h"
#include "common/widgets/frmManeuver.h"
#include "platform/widgets/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

using namespace modRadar;
using platform::MsgButtons;
using platform::MsgIcon;
using plottest::visibleWindows;

namespace {

class PlotStartupTest : public plottest::PlotFixture {};

// Notes the test clock's tick when the main window is first shown, and what was shown then.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(platform::ManualClock &clock) : m_clock(clock) {}
    std::int64_t shownAt = -1;
    std::int64_t waitedBefore = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && shownAt < 0 && qobject_cast<frmRadarMDI *>(watched)) {
            shownAt = m_clock.tickCount();
            waitedBefore = m_clock.waitedMilliseconds();
        }
        return false;
    }

private:
    platform::ManualClock &m_clock;
};

}   // namespace

TEST_F(PlotStartupTest, MainLeavesTheDefaultDemoRunningAtX30WithPlottingEBLVRMAndRingsOn)
{
    // Values Main must overwrite.
    TimeFactorIndex = 0;
    TimeFactor = 1;
    RadarRange = 3;
    RangeRingsOn = false;
    HeadingLineOn = false;
    modShoalmarkCommon::BearingMode = QStringLiteral("COURSE");

    EXPECT_FALSE(runMain());
    EXPECT_FALSE(processEnd.ended());
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();

    EXPECT_EQ(TimeFactorIndex, 4);
    EXPECT_EQ(TimeFactor, 30);
    EXPECT_EQ(DaysPerTick, TickLengthOf(3000, 30).days);
    EXPECT_TRUE(PlotOn);
    EXPECT_EQ(RadarRange, 12.0f);
    EXPECT_EQ(RangeIndex, 7);
    EXPECT_TRUE(EBLOn);
    EXPECT_TRUE(VRMOn);
    EXPECT_TRUE(RangeRingsOn);
    EXPECT_TRUE(HeadingLineOn);
    EXPECT_EQ(CursorMode, 0);
    EXPECT_EQ(SeaState, 0);
    EXPECT_EQ(TrafficSource, 0);
    EXPECT_EQ(modShoalmarkCommon::BearingMode, QStringLiteral("RELATIVE"));
    EXPECT_EQ(SimClock, 0.5);
    EXPECT_EQ(VesselCount, 3);
    EXPECT_EQ(YawPeriod, 4);

    frmRadarMDI &m = mdi();
    frmRadar &w = radar();
    EXPECT_TRUE(m.tmrSim.isActive());
    EXPECT_EQ(m.tmrSim.interval(), 3000);
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
    ASSERT_NE(m.childFrame(&w), nullptr);
    EXPECT_TRUE(m.childFrame(&w)->isMaximized());
    EXPECT_TRUE(m.mnuT[4]->isChecked());
    EXPECT_TRUE(m.mnuRange[7]->isChecked());
    EXPECT_TRUE(m.mnuRangeRings->isChecked());
    EXPECT_EQ(w.cboTimeFactor->currentText(), QStringLiteral("x30"));
    EXPECT_EQ(w.cboSetTraffic->currentIndex(), 0);
    EXPECT_TRUE(w.lneEBL->isVisible());
    EXPECT_TRUE(w.lblCRTEBL->isVisibleTo(w.picRadarCRT));
    EXPECT_TRUE(w.shpVRM->isVisible());
    EXPECT_TRUE(w.lblRR->isVisibleTo(w.picRadarCRT));
    EXPECT_TRUE(w.lblPlot->isVisibleTo(w.picRadarCRT));
    EXPECT_TRUE(w.cmdEBLClock->isEnabled());
    EXPECT_TRUE(w.cmdVRMOut->isEnabled());
    EXPECT_EQ(w.lblCRTRange->text(), QStringLiteral("RANGE  12"));
    EXPECT_EQ(w.lblRR->text(), QStringLiteral("RR  2"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Spine test, three vessels"));

    // The start-up windows are gone; the others stay loaded, hidden.
    EXPECT_FALSE(frmSplash::isLoaded());
    EXPECT_FALSE(frmBackSim::isLoaded());
    EXPECT_TRUE(frmTrueView::isLoaded());
    EXPECT_FALSE(frmTrueView::instance().isVisible());
    EXPECT_TRUE(frmScenarioList::isLoaded());
    EXPECT_TRUE(frmTextViewer::isLoaded());
    EXPECT_TRUE(frmManeuver::isLoaded());
    EXPECT_EQ(platform::programTitle(), QStringLiteral("Quorvel Tessaran 2a"));
}

TEST_F(PlotStartupTest, TheSplashStaysThreeSecondsOnTheClockAndTheMainWindowWaitsForThem)
{
    bool splashEarly = false, mainEarly = true, backEarly = false;
    clock.at(startTick() + 2990, [&] {
        splashEarly = frmSplash::isLoaded() && frmSplash::instance().isVisible();
        backEarly = frmBackSim::isLoaded() && frmBackSim::instance().isVisible();
        mainEarly = frmRadarMDI::isLoaded() && mdi().isVisible();
    });
    ShowWatcher watcher(clock);
    qApp->installEventFilter(&watcher);
    const bool ended = runMain();
    qApp->removeEventFilter(&watcher);

    EXPECT_FALSE(ended);
    EXPECT_TRUE(splashEarly);
    EXPECT_TRUE(backEarly);
    EXPECT_FALSE(mainEarly);
    ASSERT_GE(watcher.shownAt, 0);
    EXPECT_GE(watcher.shownAt - startTick(), 3000);
    EXPECT_LT(watcher.shownAt - startTick(), 3100);
    EXPECT_GE(watcher.waitedBefore, 2900);   // waited on the clock, not by reading it over and over
}

struct BadYaw {
    const char *name;
    const char *content;   // nullptr: no "Yaw.txt"
    const char *says;
};
void PrintTo(const BadYaw &b, std::ostream *os)
{
    *os << b.name;
}

class BadYawStartupTest : public PlotStartupTest, public ::testing::WithParamInterface<BadYaw> {};

TEST_P(BadYawStartupTest, EndsStartupWithTheLoadYawMessageBeforeTheMainWindowShows)
{
    const BadYaw &b = GetParam();
    removeProgramFile(QStringLiteral("Yaw.txt"));
    if (b.content)
        writeProgramFile(QStringLiteral("Yaw.txt"), b.content);

    EXPECT_TRUE(runMain());
    EXPECT_EQ(processEnd.count(), 1);
    ASSERT_EQ(responder.messages().size(), 1u) << responder.messageTexts().join(" | ").toStdString();
    const platform::MessageRequest &m = responder.messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("LoadYaw"));
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_TRUE(m.text.contains(QString::fromLatin1(b.says))) << m.text.toStdString();
    EXPECT_FALSE(frmRadarMDI::isLoaded() && mdi().isVisible());
    EXPECT_FALSE(frmRadarMDI::isLoaded() && mdi().tmrSim.isActive());
    for (QWidget *w : visibleWindows())
        EXPECT_TRUE(qobject_cast<frmSplash *>(w)) << w->metaObject()->className();
}

INSTANTIATE_TEST_SUITE_P(Files, BadYawStartupTest,
                         ::testing::Values(BadYaw{"Missing", nullptr, "File not found"},
                                           BadYaw{"PeriodZero", "0\r\n", "below 1"},
                                           BadYaw{"TooFewValues", "2\r\n1,2\r\n", "Input past end of file"},
                                           BadYaw{"NotANumber", "2\r\n1,two,3,4,5,6,7,8\r\n", "Type mismatch"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlotStartupTest, InitRadarTablesLoadsTheWindowsAndSixVesselLabelsAndLines)
{
    initPlot();
    frmRadar &w = radar();
    frmTrueView &tv = frmTrueView::instance();
    for (int i = 0; i <= 5; ++i) {
        const QString letter(QChar(u'A' + i));
        ASSERT_TRUE(w.lneVessel.isLoaded(i)) << i;
        ASSERT_TRUE(w.lblVessel.isLoaded(i)) << i;
        ASSERT_TRUE(tv.lblVessel.isLoaded(i)) << i;
        EXPECT_EQ(w.lblVessel[i]->text(), letter);
        EXPECT_EQ(tv.lblVessel[i]->text(), letter);
        EXPECT_TRUE(w.lblVessel[i]->isHidden());
    }
    EXPECT_FALSE(w.lneVessel.inBounds(6));
    EXPECT_EQ(RangeTable[0], 0.125f);
    EXPECT_EQ(RingSpacingTable[0], 0.05f);
    EXPECT_EQ(RangeTable[7], 12.0f);
    EXPECT_EQ(RingSpacingTable[7], 2.0f);
    EXPECT_EQ(modShoalmarkCommon::BearingMode, QStringLiteral("RELATIVE"));
    EXPECT_EQ(YawPeriod, 4);
    EXPECT_EQ(YawTable.at(1, 0), 1.0f);
    // The true-motion view: 0.4 of the main window's inner width square, at its right, half way down.
    const QSize inner = mdi().mdiArea->size();
    EXPECT_NEAR(tv.width(), 0.4 * inner.width(), 1.5);
    EXPECT_EQ(tv.height(), tv.width());
    EXPECT_NEAR(tv.x() + tv.width(), inner.width(), 1.5);
    EXPECT_NEAR(tv.y(), 0.5 * inner.height(), 1.5);
    EXPECT_FALSE(tv.isVisible());
    EXPECT_FALSE(mdi().isVisible());
}

TEST_F(PlotStartupTest, TheAboutBoxReadsTitleThenVersionThenTheLegalNotice)
{
    frmAbout &about = frmAbout::instance();
    const QStringList lines = about.lblVersion->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << about.lblVersion->text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Quorvel Tessaran 2a"));
    EXPECT_EQ(lines[1], QStringLiteral("Version 2.1.18"));
    EXPECT_EQ(lines[2], plotwakeVersion().legalNotice);
    EXPECT_FALSE(lines[2].isEmpty());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tessaran"));
    about.cmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmAbout::isLoaded());
}

TEST_F(PlotStartupTest, TheAboutBoxShowsCentredOnTheScreenAtItsFinalSize)
{
    initPlot();
    QRect shown, screen;
    responder.onModal([&](QWidget &w) {
        shown = w.frameGeometry();
        screen = w.screen()->geometry();
        static_cast<frmAbout &>(w).cmdClose->click();
    });
    mdi().mnuAbout->trigger();
    ASSERT_TRUE(shown.isValid());
    // Within the frame that the window system adds only once the box is shown.
    EXPECT_LE(std::abs(shown.center().x() - screen.center().x()), 3) << shown.x() << ", " << shown.y();
    EXPECT_LE(std::abs(shown.center().y() - screen.center().y()), 3) << shown.x() << ", " << shown.y();
}
