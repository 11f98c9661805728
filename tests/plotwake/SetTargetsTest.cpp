// The typed-in targets window: what it shows of the exercise that runs, the number-of-targets box,
// the checks of Run with their messages, the exercise Run starts, and storing it as a
// demonstration that loads again.
#include "PlotFixture.h"

#include "plotwake/frmScenarioList.h"
#include "plotwake/frmSetTargets.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/model/DemoFile.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cmath>

using namespace modRadar;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

class SetTargetsTest : public plottest::PlotFixture {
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

    static frmSetTargets &form() { return frmSetTargets::instance(); }

    // Opens the window as the radar window's traffic list does and runs the action while it is
    // shown.
    void whileOpen(std::function<void(frmSetTargets &)> action)
    {
        responder.onModal([action](QWidget &w) { action(static_cast<frmSetTargets &>(w)); });
        radar().cboSetTraffic->setCurrentIndex(0);
        radar().setTrafficIndex(1);
    }

    // Types the rows: the own ship, then one row per target (size, heading, speed, bearing,
    // range).
    struct Row {
        int size;
        const char *heading, *speed, *bearing, *range;
    };
    static void type(frmSetTargets &w, const std::vector<Row> &rows)
    {
        w.txtTargets->setText(QString::number(rows.size() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int k = static_cast<int>(i);
            w.cboType[k]->setCurrentIndex(rows[i].size);
            w.txtHeading[k]->setText(QString::fromLatin1(rows[i].heading));
            w.txtSpeed[k]->setText(QString::fromLatin1(rows[i].speed));
            if (k > 0) {
                w.txtBearing[k]->setText(QString::fromLatin1(rows[i].bearing));
                w.txtRange[k]->setText(QString::fromLatin1(rows[i].range));
            }
        }
    }
    static const std::vector<Row> &threeTargets()
    {
        static const std::vector<Row> rows{
            {2, "90", "12.5", "", ""},
            {1, "200", "15", "45", "6"},
            {0, "10.4", "8", "300", "10.5"},
            {1, "135", "0", "180", "2"},
        };
        return rows;
    }

    QByteArray programFile(const QString &name) const
    {
        QFile f(programFolder() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool inDemoList(const QString &fileName) const
    {
        const QListWidget *list = frmScenarioList::instance().lstScenarios;
        for (int i = 0; i < list->count(); ++i)
            if (DemoListFileName(list->item(i)->text()) == fileName)
                return true;
        return false;
    }
    static bool rowShown(const frmSetTargets &w, int row)
    {
        return w.txtHeading[row]->isVisibleTo(&frmSetTargets::instance());
    }
    static void sendKey(QLineEdit *box, char c)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QLatin1Char(c)));
        QCoreApplication::sendEvent(box, &press);
    }
};

}   // namespace

TEST_F(SetTargetsTest, OpensOnTheExerciseThatRuns)
{
    whileOpen([](frmSetTargets &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Set Your OwnTargets"));
        EXPECT_EQ(w.txtTargets->text(), QStringLiteral(" 2"));
        EXPECT_TRUE(w.optTargets[2]->isChecked());
        EXPECT_EQ(w.TargetCount, 2);
        EXPECT_TRUE(rowShown(w, 1));
        EXPECT_TRUE(rowShown(w, 2));
        EXPECT_FALSE(rowShown(w, 3));
        EXPECT_FALSE(rowShown(w, 5));
        // Own ship: medium, 000 at 10 kt. B: medium, 120 at 15 kt, 6 nm on 045. C: small, 270 at
        // 20 kt, 3 nm on 180.
        EXPECT_EQ(w.cboType[0]->currentText(), QStringLiteral("Medium"));
        EXPECT_EQ(w.txtHeading[0]->text(), QStringLiteral("0"));
        EXPECT_EQ(w.txtSpeed[0]->text(), QStringLiteral("10"));
        EXPECT_EQ(w.cboType[1]->currentText(), QStringLiteral("Medium"));
        EXPECT_EQ(w.txtHeading[1]->text(), QStringLiteral("120"));
        EXPECT_EQ(w.txtSpeed[1]->text(), QStringLiteral("15"));
        EXPECT_EQ(w.txtBearing[1]->text(), QStringLiteral("045"));
        EXPECT_EQ(w.txtRange[1]->text(), QStringLiteral("6.0"));
        EXPECT_EQ(w.cboType[2]->currentText(), QStringLiteral("Small"));
        EXPECT_EQ(w.txtBearing[2]->text(), QStringLiteral("180"));
        EXPECT_EQ(w.txtRange[2]->text(), QStringLiteral("3.0"));
        EXPECT_EQ(w.lblVessel[2]->text(), QStringLiteral("C"));
        EXPECT_EQ(w.lblVessel[5]->text(), QStringLiteral("F"));
        // A demonstration runs: nothing to store until Run.
        EXPECT_FALSE(w.cmdSaveDemo->isEnabled());
        EXPECT_FALSE(w.cmdDescription->isEnabled());
        w.cmdCancel->click();
    });
    EXPECT_EQ(responder.modalWindows().size(), 1u);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_FALSE(form().isVisible());
    // Cancel shows the traffic that runs again, without opening a window.
    EXPECT_EQ(radar().cboSetTraffic->currentIndex(), 0);
    EXPECT_EQ(responder.modalWindows().size(), 1u);
}

TEST_F(SetTargetsTest, AnExerciseWithoutTargetsOpensWithOneEmptyRow)
{
    ASSERT_EQ(LoadDemo(QStringLiteral("Alone.dem")), 0);
    whileOpen([](frmSetTargets &w) {
        EXPECT_EQ(w.txtTargets->text(), QStringLiteral(" 1"));
        EXPECT_TRUE(w.optTargets[1]->isChecked());
        EXPECT_TRUE(rowShown(w, 1));
        EXPECT_FALSE(rowShown(w, 2));
        EXPECT_EQ(w.cboType[0]->currentText(), QStringLiteral("Large"));
        EXPECT_EQ(w.txtHeading[0]->text(), QStringLiteral("90"));
        for (QLineEdit *box : {w.txtHeading[1], w.txtSpeed[1], w.txtBearing[1], w.txtRange[1]})
            EXPECT_TRUE(box->text().isEmpty());
        w.cmdCancel->click();
    });
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
}

TEST_F(SetTargetsTest, TheNumberOfTargetsBox)
{
    // The option button that is set, 0 for none.
    const auto option = [](const frmSetTargets &w) {
        int set = 0;
        for (int i = 1; i <= MaxTypedTargets; ++i)
            set = w.optTargets[i]->isChecked() ? i : set;
        return set;
    };
    whileOpen([this, &option](frmSetTargets &w) {
        ASSERT_EQ(option(w), 2);   // the default demo's two targets
        w.txtTargets->setText(QStringLiteral("6"));
        EXPECT_EQ(responder.lastMessage().text, QStringLiteral("May not have more than five targets"));
        EXPECT_EQ(w.txtTargets->text(), QStringLiteral("1"));
        EXPECT_EQ(w.TargetCount, 1);
        EXPECT_FALSE(rowShown(w, 2));
        EXPECT_EQ(option(w), 1);

        w.txtTargets->setText(QStringLiteral("0"));
        EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Must have at least one target."));
        EXPECT_EQ(w.txtTargets->text(), QStringLiteral("1"));

        w.optTargets[4]->click();
        EXPECT_EQ(w.txtTargets->text(), QStringLiteral(" 4"));
        EXPECT_EQ(w.TargetCount, 4);
        EXPECT_TRUE(rowShown(w, 4));
        EXPECT_FALSE(rowShown(w, 5));

        // A number typed sets its option button and stays as typed.
        w.txtTargets->clear();
        EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Must enter a number!"));
        EXPECT_TRUE(w.txtTargets->text().isEmpty());
        EXPECT_EQ(w.TargetCount, 4);   // nothing else changes
        EXPECT_TRUE(rowShown(w, 4));
        EXPECT_EQ(option(w), 4);
        sendKey(w.txtTargets, '3');
        EXPECT_EQ(w.txtTargets->text(), QStringLiteral("3"));
        EXPECT_EQ(w.TargetCount, 3);
        EXPECT_EQ(option(w), 3);
        EXPECT_FALSE(rowShown(w, 4));
        w.cmdCancel->click();
    });
    ASSERT_EQ(responder.messages().size(), 3u);
    for (const platform::MessageRequest &m : responder.messages()) {
        EXPECT_EQ(m.buttons, MsgButtons::OK);
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_EQ(m.title, platform::programTitle());
    }
}

TEST_F(SetTargetsTest, RunRefusesABoxOutOfBoundsAndCancelLeavesTheExerciseRunning)
{
    struct Edit {
        int row;
        char field;   // h heading, s speed, b bearing, r range
        const char *text;
        const char *message;   // empty: accepted
    };
    const Edit edits[] = {
        {0, 'h', "360", "Invalid heading"},
        {1, 'h', "0", ""},
        {0, 's', "100", "Invalid speed"},
        {2, 's', "99.9", ""},
        {1, 'r', "0", "Invalid range"},
        {2, 'r', "250", ""},
        {1, 'r', "250.1", "Invalid range"},
        {2, 'b', "360", "Invalid bearing"},
        {1, 'r', "", "Invalid range"},
        // Pasted: texts the key filters would never let through, numbers or not.
        {1, 'h', "1e2", "Invalid heading"},
        {2, 'b', " 45", "Invalid bearing"},
        {1, 'r', "5,3", "Invalid range"},
        {0, 's', "12 kt", "Invalid speed"},
        {2, 's', "+5", "Invalid speed"},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(std::string(1, e.field) + " " + e.text);
        responder.clear();
        ASSERT_EQ(LoadDemo(QStringLiteral("Default.dem")), 0);
        TrafficSource = 0;
        mdi().setSimEnabled(true);
        whileOpen([&e](frmSetTargets &w) {
            QLineEdit *box = e.field == 'h'   ? w.txtHeading[e.row]
                             : e.field == 's' ? w.txtSpeed[e.row]
                             : e.field == 'b' ? w.txtBearing[e.row]
                                              : w.txtRange[e.row];
            box->setText(QString::fromLatin1(e.text));
            w.cmdRun->click();
            if (*e.message == '\0') {
                EXPECT_FALSE(w.isVisible());
                return;
            }
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(box->selectedText(), box->text());
            w.cmdCancel->click();
        });
        if (*e.message == '\0') {
            EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
            EXPECT_EQ(TrafficSource, 1);
            EXPECT_TRUE(mdi().simEnabled());
            continue;
        }
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.lastMessage().text, QString::fromLatin1(e.message));
        EXPECT_EQ(responder.lastMessage().icon, MsgIcon::None);
        // The check failed during Run: the exercise that ran runs on.
        EXPECT_TRUE(mdi().simEnabled());
        EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Pause"));
        EXPECT_EQ(VesselCount, 3);
        EXPECT_EQ(TrafficSource, 0);
        EXPECT_EQ(radar().cboSetTraffic->currentIndex(), 0);
    }
}

TEST_F(SetTargetsTest, ARefusedRunDuringAPauseLeavesThePause)
{
    radar().cmdPause->click();
    const double clockBefore = SimClock;
    whileOpen([](frmSetTargets &w) {
        w.txtHeading[0]->setText(QStringLiteral("400"));
        w.cmdRun->click();
        w.cmdCancel->click();
    });
    ASSERT_EQ(responder.messageTexts(), QStringList{QStringLiteral("Invalid heading")});
    EXPECT_FALSE(mdi().simEnabled());
    EXPECT_TRUE(radar().lblPaused->isVisibleTo(&radar()));
    EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Resume"));
    // Resume runs it on from where it stood.
    radar().cmdPause->click();
    EXPECT_TRUE(mdi().simEnabled());
    tick();
    EXPECT_EQ(SimClock, clockBefore + DaysPerTick);
}

TEST_F(SetTargetsTest, AnEmptyHeadingPassesTheCheckButStopsTheBuild)
{
    const std::vector<VesselMotion> before = VesselMotions;
    const std::vector<VesselPosition> positionsBefore = VesselPositions;
    whileOpen([this](frmSetTargets &w) {
        w.txtHeading[1]->clear();
        w.cmdRun->click();
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Type mismatch"));
        EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
        EXPECT_EQ(responder.lastMessage().title, QStringLiteral("LoadOwnTargets"));
        // The window stays open, the timer runs again, and the exercise is the one that ran.
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(mdi().simEnabled());
        EXPECT_FALSE(w.cmdSaveDemo->isEnabled());
        w.cmdCancel->click();
    });
    EXPECT_EQ(VesselCount, 3);
    EXPECT_EQ(TrafficSource, 0);
    ASSERT_EQ(VesselMotions.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(VesselMotions[i].IntendedCourse, before[i].IntendedCourse);
        EXPECT_EQ(VesselMotions[i].ActualSpeed, before[i].ActualSpeed);
        EXPECT_EQ(VesselPositions[i].Lat, positionsBefore[i].Lat);
        EXPECT_EQ(VesselPositions[i].Lon, positionsBefore[i].Lon);
    }
}

TEST_F(SetTargetsTest, RunStartsTheTypedExercise)
{
    SimClock = 0.6;
    PlotElapsed = 0.01;
    RangeIndex = 4;
    RadarRange = RangeTable[4];
    whileOpen([](frmSetTargets &w) {
        type(w, threeTargets());
        EXPECT_FALSE(w.cmdSaveDemo->isEnabled());
        w.cmdRun->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.cmdSaveDemo->isEnabled());
        EXPECT_TRUE(w.cmdDescription->isEnabled());
    });
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    ASSERT_EQ(VesselCount, 4);
    EXPECT_EQ(VesselMotions.size(), 5u);
    EXPECT_EQ(CollisionFlags.size(), 5u);
    EXPECT_EQ(OwnVesselIndex, 0);
    EXPECT_EQ(TrafficSource, 1);
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_EQ(motion(0).VesselType, 0.15);
    EXPECT_EQ(motion(0).ActualCourse, 90.0f);
    EXPECT_EQ(motion(0).ActualSpeed, 12.5f);
    EXPECT_EQ(motion(2).VesselType, 0.05);
    EXPECT_EQ(motion(2).IntendedCourse, 10);
    EXPECT_EQ(motion(2).ActualCourse, 10.0f);
    EXPECT_NEAR(position(1).Lat, 6 * std::cos(M_PI / 4), 1e-6);
    EXPECT_NEAR(position(1).Lon, 6 * std::sin(M_PI / 4), 1e-6);
    EXPECT_NEAR(position(3).Lat, -2.0, 1e-9);
    EXPECT_EQ(motion(3).ActualSpeed, 0.0f);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(radar().lneVessel[i]->isVisible()) << i;
        EXPECT_FALSE(frmTrueView::instance().lblVessel[i]->isHidden()) << i;
    }
    EXPECT_FALSE(radar().lneVessel[4]->isVisible());
    EXPECT_TRUE(frmTrueView::instance().lblVessel[5]->isHidden());
    // A new start from 12:00:00 on the 12 nm range, with the start state taken for Repeat.
    EXPECT_EQ(SimClock, 0.5);
    EXPECT_EQ(radar().lblTime->text(), QStringLiteral("12:00:00"));
    EXPECT_EQ(PlotElapsed, 0.0);
    EXPECT_EQ(radar().lblPlotTime->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(RangeIndex, 7);
    EXPECT_EQ(RadarRange, 12.0f);
    EXPECT_TRUE(mdi().mnuRange[7]->isChecked());
    EXPECT_FALSE(mdi().mnuRange[4]->isChecked());
    ASSERT_EQ(StartPositions.size(), 5u);
    EXPECT_EQ(StartPositions[1].Lat, position(1).Lat);
    EXPECT_EQ(StartMotions[2].IntendedCourse, 10);
}

TEST_F(SetTargetsTest, StoringRightAfterRunWritesTheRowsAsTypedAndTheDemoLoadsAgain)
{
    whileOpen([](frmSetTargets &w) {
        type(w, threeTargets());
        w.cmdRun->click();
    });
    // The typed exercise has no description of its own until one is written for it.
    EXPECT_EQ(frmTextViewer::instance().text(), QString());
    frmTextViewer::instance().setText(QStringLiteral("Three targets to plot.\r\nWatch C."));
    const std::vector<VesselMotion> motions(VesselMotions.begin(), VesselMotions.begin() + VesselCount);
    const std::vector<VesselPosition> positions(VesselPositions.begin(), VesselPositions.begin() + VesselCount);

    responder.answerInput(QStringLiteral("Three targets, typed"));
    responder.answerSaveFile(programFolder() + QStringLiteral("Typed.dem"));
    form().cmdSaveDemo->click();
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    ASSERT_EQ(responder.inputs().size(), 1u);
    EXPECT_EQ(responder.inputs()[0].prompt, QStringLiteral("Enter a title for this demo"));
    EXPECT_EQ(responder.inputs()[0].title, QStringLiteral("Saving as Demo"));
    ASSERT_EQ(responder.saveDialogs().size(), 1u);
    EXPECT_EQ(responder.saveDialogs()[0].title, QStringLiteral("Save Demo As"));
    EXPECT_EQ(responder.saveDialogs()[0].folder, programFolder());
    EXPECT_EQ(responder.saveDialogs()[0].filter, QStringLiteral("Demo files (*.dem)"));

    EXPECT_EQ(programFile(QStringLiteral("Typed.dem")),
              QByteArray("Three targets, typed\r\n 4\r\nLARGE, 90, 12.5\r\nMEDIUM, 200, 15, 45, 6\r\n"
                         "SMALL, 10.4, 8, 300, 10.5\r\nMEDIUM, 135, 0, 180, 2\r\n"
                         "Three targets to plot.\r\nWatch C.\r\n"));
    // The list is read again and holds the new demo.
    EXPECT_TRUE(inDemoList(QStringLiteral("Typed.dem")));

    ASSERT_EQ(LoadDemo(QStringLiteral("Typed.dem")), 0);
    ASSERT_EQ(VesselCount, 4);
    for (std::size_t i = 0; i < motions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(VesselMotions[i].VesselType, motions[i].VesselType);
        EXPECT_EQ(VesselMotions[i].IntendedCourse, motions[i].IntendedCourse);
        EXPECT_EQ(VesselMotions[i].IntendedSpeed, motions[i].IntendedSpeed);
        EXPECT_NEAR(VesselPositions[i].Lat, positions[i].Lat, 1e-9);
        EXPECT_NEAR(VesselPositions[i].Lon, positions[i].Lon, 1e-9);
    }
    // The own ship's heading as typed was whole; its course is the same.
    EXPECT_EQ(VesselMotions[0].ActualCourse, motions[0].ActualCourse);
    EXPECT_EQ(radar().windowTitle(), QStringLiteral("Three targets, typed"));
}

TEST_F(SetTargetsTest, AfterRunTheWindowOpensWithTheExerciseReadyToStore)
{
    whileOpen([](frmSetTargets &w) {
        type(w, threeTargets());
        w.cmdRun->click();
    });
    // Reopened: the rows show the exercise that runs, and it may be stored with an edited
    // description.
    responder.answerInput(QStringLiteral("Reopened"));
    responder.answerSaveFile(programFolder() + QStringLiteral("Reopened.dem"));
    responder.onModal([](QWidget &w) {
        auto &f = static_cast<frmSetTargets &>(w);
        EXPECT_EQ(f.txtTargets->text(), QStringLiteral(" 3"));
        EXPECT_EQ(f.txtBearing[1]->text(), QStringLiteral("045"));
        EXPECT_EQ(f.txtRange[1]->text(), QStringLiteral("6.0"));
        EXPECT_TRUE(f.cmdSaveDemo->isEnabled());
        EXPECT_TRUE(f.cmdDescription->isEnabled());
        f.cmdDescription->click();
        f.cmdSaveDemo->click();
        f.cmdCancel->click();
    });
    responder.onModal([](QWidget &w) {
        auto &viewer = static_cast<frmTextViewer &>(w);
        EXPECT_FALSE(viewer.txtDescription->isReadOnly());
        viewer.txtDescription->setPlainText(QStringLiteral("Edited."));
        viewer.cmdCancel->click();
    });
    platform::showModal(form());
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    const QByteArray stored = programFile(QStringLiteral("Reopened.dem"));
    EXPECT_TRUE(stored.startsWith("Reopened\r\n 4\r\nLARGE, 90, 12.5\r\nMEDIUM, 200, 15, 045, 6.0\r\n"))
        << stored.toStdString();
    EXPECT_TRUE(stored.endsWith("\r\nEdited.\r\n")) << stored.toStdString();
}

TEST_F(SetTargetsTest, EditsDisableStoringButASizeDoesNot)
{
    whileOpen([](frmSetTargets &w) {
        type(w, threeTargets());
        w.cmdRun->click();
    });
    frmSetTargets &w = form();
    ASSERT_TRUE(w.cmdSaveDemo->isEnabled());
    w.cboType[1]->setCurrentIndex(2);
    EXPECT_TRUE(w.cmdSaveDemo->isEnabled());
    for (QLineEdit *box : {w.txtHeading[0], w.txtSpeed[2], w.txtBearing[3], w.txtRange[1], w.txtTargets}) {
        w.cmdSaveDemo->setEnabled(true);
        w.cmdDescription->setEnabled(true);
        box->setText(box->text() + QStringLiteral("1"));
        EXPECT_FALSE(w.cmdSaveDemo->isEnabled());
        EXPECT_FALSE(w.cmdDescription->isEnabled());
    }
}

TEST_F(SetTargetsTest, AStoreThatIsCancelledOrFailsWritesNothing)
{
    whileOpen([](frmSetTargets &w) {
        type(w, threeTargets());
        w.cmdRun->click();
    });
    const QStringList before = QDir(programFolder()).entryList(QDir::Files);

    // No title: no file dialog.
    responder.answerInput(std::nullopt);
    form().cmdSaveDemo->click();
    EXPECT_TRUE(responder.saveDialogs().empty());
    // The file dialog cancelled: nothing written, nothing shown.
    responder.answerInput(QStringLiteral("Title"));
    responder.answerSaveFile(std::nullopt);
    form().cmdSaveDemo->click();
    EXPECT_EQ(responder.saveDialogs().size(), 1u);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), before);

    // A folder that does not exist, and a name that is a folder.
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("Taken.dem")));
    const struct {
        QString path;
        const char *message;
    } failures[] = {
        {programFolder() + QStringLiteral("missing/New.dem"), "Error in SaveDemo: Path not found"},
        {programFolder() + QStringLiteral("Taken.dem"), "Error in SaveDemo: Path/File access error"},
    };
    for (const auto &f : failures) {
        responder.clear();
        responder.answerInput(QStringLiteral("Title"));
        responder.answerSaveFile(f.path);
        form().cmdSaveDemo->click();
        ASSERT_EQ(responder.messages().size(), 1u) << f.path.toStdString();
        EXPECT_EQ(responder.lastMessage().text, QString::fromLatin1(f.message));
        EXPECT_EQ(responder.lastMessage().icon, MsgIcon::None);
    }
    EXPECT_TRUE(QFileInfo(programFolder() + QStringLiteral("Taken.dem")).isDir());
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), before);
    EXPECT_FALSE(inDemoList(QStringLiteral("New.dem")));
}

TEST_F(SetTargetsTest, AStoredDemoAlwaysEndsInDemAndNeverReplacesAnotherFile)
{
    whileOpen([](frmSetTargets &w) {
        type(w, threeTargets());
        w.cmdRun->click();
    });
    const QByteArray yaw = programFile(QStringLiteral("Yaw.txt"));
    ASSERT_FALSE(yaw.isEmpty());

    // The program's own yaw table, its replacement confirmed in the dialog: refused, untouched.
    responder.answerInput(QStringLiteral("Title"));
    responder.answerSaveFile(programFolder() + QStringLiteral("Yaw.txt"));
    form().cmdSaveDemo->click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text,
              QStringLiteral("Can't store a demo as \"Yaw.txt\": the name of a demo file ends in \".dem\"."));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Saving as Demo"));
    EXPECT_EQ(programFile(QStringLiteral("Yaw.txt")), yaw);
    LoadYawTable();
    EXPECT_EQ(YawPeriod, 4);

    // A name without an extension gets ".dem" and is listed.
    responder.clear();
    responder.answerInput(QStringLiteral("Typed"));
    responder.answerSaveFile(programFolder() + QStringLiteral("Typed"));
    form().cmdSaveDemo->click();
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_TRUE(programFile(QStringLiteral("Typed.dem")).startsWith("Typed\r\n 4\r\n"));
    EXPECT_FALSE(QFileInfo::exists(programFolder() + QStringLiteral("Typed")));
    EXPECT_TRUE(inDemoList(QStringLiteral("Typed.dem")));
}

TEST_F(SetTargetsTest, StoringChecksTheRowsFirst)
{
    whileOpen([](frmSetTargets &w) {
        type(w, threeTargets());
        w.cmdRun->click();
    });
    form().txtSpeed[1]->setText(QStringLiteral("100"));
    form().cmdSaveDemo->setEnabled(true);
    form().cmdSaveDemo->click();
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Invalid speed"));
    EXPECT_TRUE(responder.inputs().empty());
}

TEST_F(SetTargetsTest, TheBoxesTakeDigitsAndOnePoint)
{
    frmSetTargets &w = form();
    QLineEdit *heading = w.txtHeading[3];
    heading->clear();
    for (char c : std::string("1a2.-5.+"))
        sendKey(heading, c);
    EXPECT_EQ(heading->text(), QStringLiteral("12.5"));
    w.txtTargets->setText(QStringLiteral("2"));
    w.txtTargets->end(false);
    responder.clear();
    for (char c : std::string(".-"))
        sendKey(w.txtTargets, c);
    EXPECT_EQ(w.txtTargets->text(), QStringLiteral("2"));
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(SetTargetsTest, ABearingJustWestOfNorthShowsAs000AndRuns)
{
    position(1) = VesselPosition{8.0, -0.03};   // 359.8 degrees
    whileOpen([](frmSetTargets &w) {
        EXPECT_EQ(w.txtBearing[1]->text(), QStringLiteral("000"));
        EXPECT_EQ(w.txtRange[1]->text(), QStringLiteral("8.0"));
        w.cmdRun->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_NEAR(position(1).Lat, 8.0, 1e-9);
    EXPECT_NEAR(position(1).Lon, 0.0, 1e-9);
}

TEST_F(SetTargetsTest, ADemoRunningOpensWithNothingToStoreEvenWhenItsRowsMatch)
{
    // Typed exactly as the window shows "Default.dem", run, then the demo run from the list.
    whileOpen([](frmSetTargets &w) {
        type(w, {{1, "0", "10", "", ""}, {1, "120", "15", "045", "6.0"}, {0, "270", "20", "180", "3.0"}});
        w.txtTargets->setText(QStringLiteral(" 2"));
        w.cmdRun->click();
    });
    ASSERT_EQ(TrafficSource, 1);
    frmScenarioList &list = frmScenarioList::instance();
    for (int i = 0; i < list.lstScenarios->count(); ++i)
        if (DemoListFileName(list.lstScenarios->item(i)->text()) == QStringLiteral("Default.dem"))
            list.lstScenarios->setCurrentRow(i);
    list.cmdOK->click();
    ASSERT_EQ(TrafficSource, 0);
    whileOpen([](frmSetTargets &w) {
        EXPECT_EQ(w.txtRange[1]->text(), QStringLiteral("6.0"));
        EXPECT_FALSE(w.cmdSaveDemo->isEnabled());
        EXPECT_FALSE(w.cmdDescription->isEnabled());
        w.cmdCancel->click();
    });
}
