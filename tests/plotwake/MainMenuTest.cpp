// The main window's menu bar: its order and captions, the items that press the radar window's
// controls, presentation, bearings, heading line, seas, the traffic entries, the window's close
// and resize rules, help, manual, about, F1, and starting the land simulator. Stand-in programs
// record how they were started.
#include "PlotFixture.h"
#include "support/EnvSetting.h"
#include "support/StandInPrograms.h"

#include "plotwake/frmAbout.h"
#include "plotwake/frmCPAComputer.h"
#include "plotwake/frmRandom.h"
#include "plotwake/frmScenarioList.h"
#include "plotwake/frmSetTargets.h"
#include "plotwake/frmTrueView.h"

#include "common/modShoalmarkCommon.h"
#include "common/widgets/frmManeuver.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace modRadar;
using platform::MsgIcon;
using testsupport::EnvSetting;

namespace {

class MainMenuTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_records.isValid());
        ASSERT_TRUE(QDir().mkpath(programFolder() + QStringLiteral("Tessaran Docs")));
        m_before = QDir::currentPath();
        // As the program starts, in its folder: the help locations are relative to it.
        QDir::setCurrent(programFolder());
        initPlot();
        runDefault();
        responder.clear();
    }
    void TearDown() override
    {
        QDir::setCurrent(m_before);
        PlotFixture::TearDown();
    }

    // A menu's items as captions, "-" for a separator and "name >" for a submenu.
    static QStringList captions(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() + QStringLiteral(" >") : a->text());
        return out;
    }
    static const QMenu *submenu(const QMenu *menu, const QString &caption)
    {
        for (const QAction *a : menu->actions())
            if (a->text() == caption)
                return a->menu();
        return nullptr;
    }

    // Stand-in programs (support/StandInPrograms.h).
    QString recorder(const QString &name) { return m_records.recorder(name); }
    QStringList record(const QString &name) { return m_records.record(name); }
    // The help viewer's file and topic, as the support library hands them over.
    QString helpOpened()
    {
        const QStringList r = record(QStringLiteral("viewer"));
        return r.size() >= 2 ? r[1] : QString();
    }

    testsupport::StandInPrograms m_records;
    QString m_before;
};

}   // namespace

TEST_F(MainMenuTest, TheMenuBarInItsOrder)
{
    QStringList bar;
    for (const QAction *a : mdi().menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, QStringList({"&File", "&Simulator", "&Radar", "&Targets", "S&eas", "&Help"}));

    EXPECT_EQ(captions(mdi().mnuFile), QStringList({"Run &Tessaran 3", "-", "E&xit Tessaran"}));
    EXPECT_EQ(captions(mdi().mnuSimulator),
              QStringList({"Re&peat", "&Pause", "&Time Factor >", "-", "&Maneuver >", "CPA &Info >",
                           "&Jump to Vessel >", "-", "&CPA Computer...", "-", "True &View...", "-", "I&dentify", "-",
                           "&Radar Mode >", "&EBL/VRM Mode >"}));
    EXPECT_EQ(captions(mdi().mnuTimeFactor), QStringList({"x1", "x2", "x5", "x10", "x30", "x60", "x120"}));
    const QStringList letters = {"&A", "&B", "&C", "&D", "&E", "&F"};
    EXPECT_EQ(captions(mdi().mnuManeuver), letters);
    EXPECT_EQ(captions(mdi().mnuCPAInfo), letters);
    EXPECT_EQ(captions(mdi().mnuJumpto), letters);
    EXPECT_EQ(captions(mdi().mnuRadarMode), QStringList({"&Heads-up", "&North-up"}));
    EXPECT_EQ(captions(mdi().mnuEBLVRMMode), QStringList({"&Keys Mode", "&Cursor Mode"}));
    EXPECT_EQ(captions(mdi().mnuRadar),
              QStringList({"&Range >", "R&ange Rings", "&VRM", "&EBL", "&SHL", "&Bearings >", "&Plot >"}));
    EXPECT_EQ(captions(submenu(mdi().mnuRadar, QStringLiteral("&Range"))),
              QStringList({"0.125", "0.25", "0.5", "0.75", "1.5", "3", "6", "12", "24", "36"}));
    EXPECT_EQ(captions(mdi().mnuBearings), QStringList({"&Relative", "&Course"}));
    EXPECT_EQ(captions(mdi().mnuPlot), QStringList({"&On/Off", "-", "&Continuous", "&3 min", "&6 min", "&12 min"}));
    EXPECT_EQ(captions(mdi().mnuTargets),
              QStringList({"&Demonstration targets...", "&Set Your Own Targets...", "&Random targets..."}));
    EXPECT_EQ(captions(mdi().mnuSeasMenu), QStringList({"&Calm", "&Moderate", "&Heavy"}));
    EXPECT_EQ(captions(mdi().mnuHelp),
              QStringList({"&Help Topics", "&Tutorial", "Radar Navigation &Manual", "-", "&About Tessaran..."}));

    // The start state's check marks.
    EXPECT_TRUE(mdi().mnuHeadsUp->isChecked());
    EXPECT_FALSE(mdi().mnuNorthup->isChecked());
    EXPECT_TRUE(mdi().mnuKeysMode->isChecked());
    EXPECT_TRUE(mdi().mnuSHL->isChecked());
    EXPECT_TRUE(mdi().mnuBearingRelative->isChecked());
    EXPECT_TRUE(mdi().mnuSeas[0]->isChecked());
    EXPECT_TRUE(mdi().mnuT[4]->isChecked());
    EXPECT_TRUE(mdi().mnuRange[7]->isChecked());
    EXPECT_TRUE(mdi().mnuPlotOnOff->isChecked());
    EXPECT_TRUE(mdi().mnuPlotFrequency[0]->isChecked());
}

TEST_F(MainMenuTest, ItemsThatPressTheRadarWindowsControls)
{
    frmRadar &w = radar();
    mdi().mnuEBL->trigger();
    EXPECT_TRUE(EBLOn);
    EXPECT_TRUE(mdi().mnuEBL->isChecked());
    mdi().mnuVRM->trigger();
    EXPECT_TRUE(VRMOn);
    EXPECT_TRUE(mdi().mnuVRM->isChecked());
    mdi().mnuRangeRings->trigger();
    EXPECT_EQ(RangeRingsOn, mdi().mnuRangeRings->isChecked());
    mdi().mnuPlotOnOff->trigger();
    EXPECT_FALSE(PlotOn);
    EXPECT_FALSE(mdi().mnuPlotOnOff->isChecked());
    mdi().mnuPlotFrequency[2]->trigger();
    EXPECT_EQ(PlotFrequencyIndex, 2);
    EXPECT_EQ(w.lblPlot->text(), QStringLiteral("Plot 6 minutes"));
    EXPECT_FALSE(mdi().mnuPlotFrequency[0]->isChecked());
    mdi().mnuT[6]->trigger();
    EXPECT_EQ(TimeFactor, 120);
    EXPECT_EQ(w.cboTimeFactor->currentIndex(), 6);
    EXPECT_FALSE(mdi().mnuT[4]->isChecked());
    mdi().mnuCursorMode->trigger();
    EXPECT_TRUE(w.optCursorMode->isChecked());
    EXPECT_EQ(CursorMode, 1);
    EXPECT_FALSE(mdi().mnuKeysMode->isChecked());
    mdi().mnuKeysMode->trigger();
    EXPECT_EQ(CursorMode, 0);
    EXPECT_TRUE(mdi().mnuKeysMode->isChecked());

    mdi().mnuPause->trigger();
    EXPECT_FALSE(mdi().simEnabled());
    EXPECT_TRUE(mdi().mnuPause->isChecked());
    EXPECT_EQ(w.cmdPause->text(), QStringLiteral("Resume"));
    tick();
    ASSERT_GT(SimClock, 0.5);
    mdi().mnuRepeat->trigger();
    EXPECT_EQ(SimClock, 0.5);
    mdi().mnuPause->trigger();
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_FALSE(mdi().mnuPause->isChecked());

    mdi().mnuTrueView->trigger();
    EXPECT_TRUE(TrueViewShown);
    EXPECT_TRUE(frmTrueView::instance().isVisible());
    EXPECT_TRUE(mdi().mnuTrueView->isChecked());
    mdi().mnuTrueView->trigger();
    EXPECT_FALSE(TrueViewShown);
    EXPECT_FALSE(mdi().mnuTrueView->isChecked());

    tick();
    mdi().mnuIdentify->trigger();
    EXPECT_FALSE(w.lblVessel[1]->isHidden());
    tick();
    EXPECT_TRUE(w.lblVessel[1]->isHidden());
}

TEST_F(MainMenuTest, TheRangeMenuMovesItsCheckAndTheRangeAlreadyCheckedRedrawsTheSame)
{
    mdi().mnuRange[7]->trigger();
    EXPECT_EQ(RadarRange, 12.0f);
    EXPECT_TRUE(mdi().mnuRange[7]->isChecked());
    EXPECT_NEAR(radar().picRadarCRT->scaleWidth(), 24.0, 1e-6);
    mdi().mnuRange[5]->trigger();
    EXPECT_EQ(RadarRange, 3.0f);
    EXPECT_EQ(RangeIndex, 5);
    EXPECT_TRUE(mdi().mnuRange[5]->isChecked());
    EXPECT_FALSE(mdi().mnuRange[7]->isChecked());
}

TEST_F(MainMenuTest, SHLTwiceGivesBackTheLineAndTheCheckMark)
{
    const bool line = radar().lneSHL->isVisible();
    ASSERT_TRUE(HeadingLineOn);
    mdi().mnuSHL->trigger();
    EXPECT_FALSE(HeadingLineOn);
    EXPECT_FALSE(radar().lneSHL->isVisible());
    EXPECT_FALSE(mdi().mnuSHL->isChecked());
    mdi().mnuSHL->trigger();
    EXPECT_TRUE(HeadingLineOn);
    EXPECT_EQ(radar().lneSHL->isVisible(), line);
    EXPECT_TRUE(mdi().mnuSHL->isChecked());
}

TEST_F(MainMenuTest, PresentationAndBearingsRedrawAtOnceWithTheEBLReadout)
{
    frmRadar &w = radar();
    w.cmdEBL->click();
    EBLBearing = 10;
    motion(0).ActualCourse = 20;
    mdi().mnuNorthup->trigger();
    EXPECT_TRUE(NorthUp);
    EXPECT_TRUE(mdi().mnuNorthup->isChecked());
    EXPECT_FALSE(mdi().mnuHeadsUp->isChecked());
    EXPECT_EQ(w.lblMode->text(), QStringLiteral("North-up RELATIVE"));
    // North-up relative bearings of north, east, south and west for course 020.
    EXPECT_EQ(w.lbl000->text(), QStringLiteral("340"));
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 350 RELATIVE"));

    mdi().mnuBearingCourse->trigger();
    EXPECT_EQ(modShoalmarkCommon::BearingMode, QStringLiteral("COURSE"));
    EXPECT_TRUE(mdi().mnuBearingCourse->isChecked());
    EXPECT_FALSE(mdi().mnuBearingRelative->isChecked());
    EXPECT_EQ(w.lblMode->text(), QStringLiteral("North-up COURSE"));
    EXPECT_EQ(w.lbl000->text(), QStringLiteral("000"));
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 010 COURSE"));

    mdi().mnuHeadsUp->trigger();
    EXPECT_FALSE(NorthUp);
    EXPECT_TRUE(mdi().mnuHeadsUp->isChecked());
    EXPECT_EQ(w.lblMode->text(), QStringLiteral("Heads-up COURSE"));
    EXPECT_EQ(w.lbl000->text(), QStringLiteral("020"));
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 030 COURSE"));

    mdi().mnuBearingRelative->trigger();
    EXPECT_EQ(modShoalmarkCommon::BearingMode, QStringLiteral("RELATIVE"));
    EXPECT_TRUE(mdi().mnuBearingRelative->isChecked());
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 010 RELATIVE"));
}

TEST_F(MainMenuTest, SeasShowTheirPictureColourThePanelAndYawTheOwnShip)
{
    frmRadar &w = radar();
    const struct {
        int state;
        int red, green, blue;
    } seas[] = {{2, 111, 129, 142}, {1, 176, 187, 196}, {0, 163, 215, 245}};
    for (const auto &s : seas) {
        mdi().mnuSeas[s.state]->trigger();
        EXPECT_EQ(SeaState, s.state);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(mdi().mnuSeas[i]->isChecked(), i == s.state) << s.state << " " << i;
            EXPECT_EQ(w.imgSeaState[i]->isHidden(), i != s.state) << s.state << " " << i;
        }
        EXPECT_EQ(w.picControls->palette().color(QPalette::Window), QColor(s.red, s.green, s.blue)) << s.state;
    }

    // Heavy seas: the medium own ship's heading yaws off its course on the next tick.
    mdi().mnuSeas[2]->trigger();
    tick();
    EXPECT_NE(motion(0).ActualCourse, 0.0f);
    EXPECT_EQ(motion(0).IntendedCourse, 0);
}

TEST_F(MainMenuTest, TheTrafficEntriesOpenTheirWindowEveryTimeAlsoTheOneShown)
{
    frmRadar &w = radar();
    ASSERT_EQ(w.cboSetTraffic->currentIndex(), 0);
    mdi().mnuDemos->trigger();
    mdi().mnuDemos->trigger();
    mdi().mnuSetYourOwnTargets->trigger();
    mdi().mnuSetYourOwnTargets->trigger();
    ASSERT_EQ(responder.modalWindows().size(), 4u);
    EXPECT_EQ(responder.modalWindows()[0], &frmScenarioList::instance());
    EXPECT_EQ(responder.modalWindows()[1], &frmScenarioList::instance());
    EXPECT_EQ(responder.modalWindows()[2], &frmSetTargets::instance());
    EXPECT_EQ(responder.modalWindows()[3], &frmSetTargets::instance());
    EXPECT_EQ(w.cboSetTraffic->currentIndex(), 1);

    QString caption;
    responder.onModal([&caption](QWidget &window) {
        caption = window.windowTitle();
        frmRandom::instance().cmdCancel->click();
    });
    mdi().mnuRandomTargets->trigger();
    ASSERT_EQ(responder.modalWindows().size(), 5u);
    EXPECT_EQ(caption, QStringLiteral("Random Targets"));
    // Cancelled: the list shows the traffic that runs, the demonstration.
    EXPECT_EQ(w.cboSetTraffic->currentIndex(), 0);
}

TEST_F(MainMenuTest, ClosingTheMainWindowUnloadsTheTrueViewTheCPAComputerAndTheVesselPanelFirst)
{
    mdi().mnuTrueView->trigger();
    responder.onModal([](QWidget &) { frmCPAComputer::instance().cmdClose->click(); });
    mdi().mnuCPAComputer->trigger();
    responder.onModal([](QWidget &) { frmManeuver::instance().cmdManeuverClose->click(); });
    radar().cmdVessel[1]->click();
    ASSERT_TRUE(frmTrueView::isLoaded());
    ASSERT_TRUE(frmCPAComputer::isLoaded());
    ASSERT_TRUE(frmManeuver::isLoaded());

    EXPECT_THROW(mdi().mnuExit_Click(), platform::ProcessEnded);
    EXPECT_EQ(processEnd.count(), 1);
    EXPECT_EQ(processEnd.lastCode(), 0);
    EXPECT_FALSE(frmTrueView::isLoaded());
    EXPECT_FALSE(frmCPAComputer::isLoaded());
    EXPECT_FALSE(frmManeuver::isLoaded());
    EXPECT_FALSE(frmRadar::isLoaded());
    EXPECT_FALSE(frmRadarMDI::isLoaded());
    EXPECT_EQ(platform::LoadedForms::count(), 0);
}

TEST_F(MainMenuTest, TheWindowKeepsTheRadarPanelAndIsCutWhenMuchTallerThanWide)
{
    frmRadarMDI &m = mdi();
    m.showNormal();
    // The radar window maximised inside, as the program shows it.
    m.childFrame(&radar())->showMaximized();
    m.resize(1000, 700);
    QApplication::processEvents();
    ASSERT_FALSE(m.isMaximized());
    const QFrame *panel = radar().pnlRadar;
    const int panelRight = panel->x() + panel->width();
    ASSERT_GT(panelRight, 300);

    // Too narrow for the radar panel: back to its right edge, the height as it was (0.8 of it is
    // not more than that width).
    m.resize(panelRight - 200, 700);
    QApplication::processEvents();
    EXPECT_EQ(m.width(), panelRight);
    ASSERT_LE(0.8 * 700, panelRight);
    EXPECT_EQ(m.height(), 700);
    EXPECT_LE(panel->x() + panel->width(), m.width());

    // With the radar window restored and small, the panel asks for little width; a main window
    // whose 0.8 of the height is more than its width is cut to 0.8 of its width, one within the
    // rule is left alone.
    QMdiSubWindow *frame = m.childFrame(&radar());
    frame->showNormal();
    frame->resize(300, 240);
    QApplication::processEvents();
    const int smallRight = panel->mapTo(&m, QPoint(panel->width(), 0)).x();
    ASSERT_LT(smallRight, 500);
    m.resize(500, 700);
    QApplication::processEvents();
    EXPECT_EQ(m.size(), QSize(500, 400));
    m.resize(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(m.size(), QSize(500, 600));
    frame->showMaximized();
    QApplication::processEvents();

    // Maximised: no rule.
    m.showMaximized();
    QApplication::processEvents();
    const QSize maximised = m.size();
    m.Form_Resize();
    EXPECT_EQ(m.size(), maximised);
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(MainMenuTest, HelpTutorialAndF1OpenTheHelpFilesAndAboutShowsItsBox)
{
    writeProgramFile(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm"), "ITSF help");
    writeProgramFile(QStringLiteral("Tessaran Docs/shoalmarktutorial.chm"), "ITSF tutorial");
    EnvSetting viewer("HELMKIT_HELP_VIEWER", recorder(QStringLiteral("viewer")));
    const QString docs = QDir(programFolder() + QStringLiteral("Tessaran Docs")).canonicalPath();

    mdi().mnuHelpTopics->trigger();
    EXPECT_EQ(QFileInfo(helpOpened()).canonicalFilePath(), docs + QStringLiteral("/shoalmarkhelp.chm"));
    mdi().mnuTutorial->trigger();
    EXPECT_EQ(QFileInfo(helpOpened()).canonicalFilePath(), docs + QStringLiteral("/shoalmarktutorial.chm"));

    // F1 in the radar window, and in the manoeuvre window while it is open.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(radar().cmdPlot, &f1);
    EXPECT_EQ(QFileInfo(helpOpened()).canonicalFilePath(), docs + QStringLiteral("/shoalmarkhelp.chm"));
    responder.onModal([](QWidget &) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(frmManeuver::instance().cmdManeuverClose, &key);
        frmManeuver::instance().cmdManeuverClose->click();
    });
    radar().cmdVessel[1]->click();
    EXPECT_EQ(QFileInfo(helpOpened()).canonicalFilePath(), docs + QStringLiteral("/shoalmarkhelp.chm"));
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();

    QString caption;
    responder.onModal([&](QWidget &w) { caption = w.windowTitle(); });
    mdi().mnuAbout->trigger();
    EXPECT_EQ(caption, QStringLiteral("About Tessaran"));
    EXPECT_EQ(responder.modalWindows().last(), &frmAbout::instance());
}

TEST_F(MainMenuTest, TheManualOrTheLandSimulatorMissingIsReported)
{
    mdi().mnuManual->trigger();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("File ") + programFolder()
                                                + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf not found"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open manual"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Critical);

    responder.clear();
    mdi().mnuShoalmark->trigger();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, programFolder() + QStringLiteral("shoalmark not found"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't run Shoalmark"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
}

TEST_F(MainMenuTest, RunTessaran3StartsTheLandSimulatorOfTheProgramFolderWithoutArguments)
{
    QFile::copy(recorder(QStringLiteral("shoalmark")), programFolder() + QStringLiteral("shoalmark"));
    QFile(programFolder() + QStringLiteral("shoalmark")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    mdi().mnuShoalmark->trigger();
    // Started in the current directory, the program folder, as the land simulator is named.
    EXPECT_EQ(record(QStringLiteral("shoalmark")),
              QStringList({programFolder() + QStringLiteral("shoalmark"),
                           QStringLiteral("cwd=") + QDir(programFolder()).canonicalPath()}));
    EXPECT_TRUE(responder.messages().empty());
}
