// The CPA computer window as the student uses it: opened from the menu, sightings typed or
// copied from the radar, the boxes' limits and key filters, the results and the refusals.
#include "PlotFixture.h"
#include "support/EnvSetting.h"
#include "support/widgets/Paste.h"

#include "plotwake/frmCPAComputer.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace modRadar;
using platform::MsgIcon;

namespace {

class CPAComputerWindowTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        initPlot();
        runDefault();   // own ship 000 at 10 kn
        responder.clear();
    }

    static frmCPAComputer &computer() { return frmCPAComputer::instance(); }

    // Opens the window from the menu; the action runs while it is shown.
    void open(std::function<void(frmCPAComputer &)> action)
    {
        responder.onModal([action](QWidget &) { action(computer()); });
        mdi().mnuCPAComputer->trigger();
    }

    static void type(QLineEdit *box, const QString &keys)
    {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }

    // Types a whole sighting into its boxes.
    static void sighting(frmCPAComputer &w, int i, const char *h, const char *m, const char *s, const char *bearing,
                         const char *range)
    {
        for (auto [box, text] : {std::pair{w.txtHour[i], h}, std::pair{w.txtMinute[i], m}, std::pair{w.txtSecond[i], s},
                                 std::pair{w.txtRange[i], range}, std::pair{w.txtBearing[i], bearing}}) {
            box->clear();
            type(box, QString::fromLatin1(text));
        }
    }

    static QStringList results(const frmCPAComputer &w)
    {
        return {w.lblDRM->text(),  w.lblSRM->text(),    w.lblCPA->text(),  w.lblBCPA->text(),
                w.lblTCPA->text(), w.lblCourse->text(), w.lblSpeed->text()};
    }
};

}   // namespace

TEST_F(CPAComputerWindowTest, OpensOnTheFirstHourBoxWithComputeDisabled)
{
    QString caption;
    QWidget *focus = nullptr;
    bool computeEnabled = true;
    open([&](frmCPAComputer &w) {
        caption = w.windowTitle();
        focus = w.focusWidget();
        computeEnabled = w.cmdCompute->isEnabled();
        EXPECT_EQ(w.txtHour[1]->text(), QStringLiteral("00"));
        w.cmdClose->click();
    });
    EXPECT_EQ(caption, QStringLiteral("CPA Computer"));
    EXPECT_EQ(focus, computer().txtHour[0]);
    EXPECT_FALSE(computeEnabled);
    EXPECT_FALSE(computer().isVisible());
    EXPECT_TRUE(frmCPAComputer::isLoaded());   // hidden, not unloaded: the entries stay
}

TEST_F(CPAComputerWindowTest, TwoTypedSightingsGiveTheTargetsMotionAndStayForNextTime)
{
    // The crossing target of the plotting problems: 6 nm on the beam steering 270 at 10 kn.
    QStringList shown;
    open([&](frmCPAComputer &w) {
        sighting(w, 0, "12", "00", "00", "90", "6");
        EXPECT_FALSE(w.cmdCompute->isEnabled());
        sighting(w, 1, "12", "06", "00", "101.3099", "5.0990");
        ASSERT_TRUE(w.cmdCompute->isEnabled());
        w.cmdCompute->click();
        shown = results(w);
        w.cmdClose->click();
    });
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(shown, QStringList({"225", "14.1", "4.24 NM", "135", "12:18:00", "270", "10.0"}));
    EXPECT_EQ(computer().lblYourcourse->text(), QStringLiteral("000"));
    EXPECT_EQ(computer().lblYourspeed->text(), QStringLiteral("10.0"));

    // Opened again: entries and results as they were.
    open([&](frmCPAComputer &w) {
        shown = results(w);
        EXPECT_EQ(w.txtBearing[1]->text(), QStringLiteral("101.3099"));
        // Any change of a box empties the results and checks the entries again.
        w.txtSecond[1]->setText(QStringLiteral("30"));
        EXPECT_EQ(results(w), QStringList({"", "", "", "", "", "", ""}));
        w.txtSecond[1]->setText(QStringLiteral("00"));
        w.txtRange[0]->setText(QStringLiteral("0"));
        EXPECT_FALSE(w.cmdCompute->isEnabled());
        w.txtRange[0]->setText(QStringLiteral("6"));
        EXPECT_TRUE(w.cmdCompute->isEnabled());
        w.cmdClose->click();
    });
    EXPECT_EQ(shown, QStringList({"225", "14.1", "4.24 NM", "135", "12:18:00", "270", "10.0"}));
}

// A paste gets past the key filters; Compute stays off for what they would never let through.
TEST_F(CPAComputerWindowTest, PastedEntriesTheFiltersWouldRefuseKeepComputeOff)
{
    open([&](frmCPAComputer &w) {
        sighting(w, 0, "12", "00", "00", "90", "6");
        sighting(w, 1, "12", "06", "00", "101.3099", "5.0990");
        ASSERT_TRUE(w.cmdCompute->isEnabled());
        const struct {
            QLineEdit *box;
            const char *pasted;
        } cases[] = {
            {w.txtBearing[0], "9e1"}, {w.txtBearing[1], " 101"}, {w.txtRange[0], "+6"},  {w.txtRange[1], "5.1e0"},
            {w.txtHour[1], "1e1"},    {w.txtMinute[0], "0.5"},   {w.txtSecond[1], "-0"},
        };
        // The check runs again on a range change as well as on the pasted box's own change.
        const auto checkAgain = [&w] {
            const QString range = w.txtRange[1]->text();
            w.txtRange[1]->clear();
            w.txtRange[1]->setText(range);
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.pasted);
            const QString before = c.box->text();
            testsupport::pasteInto(c.box, QString::fromLatin1(c.pasted));
            ASSERT_EQ(c.box->text(), QString::fromLatin1(c.pasted)) << "the paste did not reach the box";
            checkAgain();
            EXPECT_FALSE(w.cmdCompute->isEnabled());
            c.box->setText(before);
            checkAgain();
            EXPECT_TRUE(w.cmdCompute->isEnabled());
        }
        w.cmdClose->click();
    });
}

TEST_F(CPAComputerWindowTest, ComputeTakesTheTimesTheBoxesShowAndFollowsTheTimeBoxesToo)
{
    // Bearings and ranges typed first, the times last.
    const auto timesLast = [](frmCPAComputer &w, int i, const char *h, const char *m, const char *s,
                              const char *bearing, const char *range) {
        for (auto [box, text] :
             {std::pair{w.txtBearing[i], bearing}, std::pair{w.txtRange[i], range}, std::pair{w.txtHour[i], h},
              std::pair{w.txtMinute[i], m}, std::pair{w.txtSecond[i], s}}) {
            box->clear();
            type(box, QString::fromLatin1(text));
        }
    };
    bool enabledByTimes = false, enabledEarlier = true, enabledLater = false;
    QStringList at1630, at2000;
    open([&](frmCPAComputer &w) {
        // The crossing target again, the second sighting 16.5 minutes after the first.
        sighting(w, 0, "12", "00", "00", "90", "6");
        sighting(w, 1, "12", "16", "30", "130.236", "4.2573");
        w.cmdCompute->click();
        at1630 = results(w);

        // The second time changed last, from 12:16:30 to 12:20:00.
        w.txtMinute[1]->clear();
        type(w.txtMinute[1], QStringLiteral("20"));
        w.txtSecond[1]->clear();
        type(w.txtSecond[1], QStringLiteral("00"));
        w.cmdCompute->click();
        at2000 = results(w);

        // Both sightings again with their times last: the last time typed enables Compute.
        for (int i : {1, 0})
            for (QLineEdit *box : {w.txtHour[i], w.txtMinute[i], w.txtSecond[i]})
                box->setText(QStringLiteral("00"));
        ASSERT_FALSE(w.cmdCompute->isEnabled());
        timesLast(w, 0, "12", "00", "00", "90", "6");
        timesLast(w, 1, "12", "16", "30", "130.236", "4.2573");
        enabledByTimes = w.cmdCompute->isEnabled();

        // A second time before the first disables it; after the first again, it is back.
        w.txtHour[1]->clear();
        type(w.txtHour[1], QStringLiteral("11"));
        enabledEarlier = w.cmdCompute->isEnabled();
        w.txtHour[1]->clear();
        type(w.txtHour[1], QStringLiteral("12"));
        enabledLater = w.cmdCompute->isEnabled();
        w.cmdClose->click();
    });
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(at1630, QStringList({"225", "14.1", "4.24 NM", "135", "12:18:00", "270", "10.0"}));
    // The same 3.89 nm of relative motion in 20 minutes: 11.7 kn.
    ASSERT_EQ(at2000.size(), 7);
    EXPECT_EQ(at2000[1], QStringLiteral("11.7"));
    EXPECT_NE(at2000[4], at1630[4]);
    EXPECT_TRUE(enabledByTimes);
    EXPECT_FALSE(enabledEarlier);
    EXPECT_TRUE(enabledLater);
}

TEST_F(CPAComputerWindowTest, TimeBoxesStopAtTheirLimitsAndAcceptDigitsOnly)
{
    open([&](frmCPAComputer &w) {
        w.txtHour[0]->clear();
        type(w.txtHour[0], QStringLiteral("25"));
        EXPECT_EQ(w.txtHour[0]->text(), QStringLiteral("24"));
        w.txtMinute[0]->clear();
        type(w.txtMinute[0], QStringLiteral("60"));
        EXPECT_EQ(w.txtMinute[0]->text(), QStringLiteral("59"));
        w.txtSecond[1]->clear();
        type(w.txtSecond[1], QStringLiteral("7x.-9"));
        EXPECT_EQ(w.txtSecond[1]->text(), QStringLiteral("59"));   // 79, cut to 59
        w.txtBearing[0]->clear();
        type(w.txtBearing[0], QStringLiteral("1a2.5.-5"));
        EXPECT_EQ(w.txtBearing[0]->text(), QStringLiteral("12.55"));
        w.txtRange[1]->clear();
        type(w.txtRange[1], QStringLiteral("-3.2"));
        EXPECT_EQ(w.txtRange[1]->text(), QStringLiteral("3.2"));

        // The time 24:00:00 cannot be a sighting's time.
        sighting(w, 0, "12", "00", "00", "90", "6");
        sighting(w, 1, "24", "00", "00", "95", "5");
        EXPECT_FALSE(w.cmdCompute->isEnabled());
        w.cmdClose->click();
    });
}

TEST_F(CPAComputerWindowTest, ATimeBoxSelectsItsTextWhenItGetsTheFocusSoThatTypingReplacesIt)
{
    open([&](frmCPAComputer &w) {
        w.txtMinute[0]->setText(QStringLiteral("42"));
        w.txtMinute[0]->setFocus(Qt::OtherFocusReason);
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w.txtMinute[0], &in);
        EXPECT_EQ(w.txtMinute[0]->selectedText(), QStringLiteral("42"));
        type(w.txtMinute[0], QStringLiteral("17"));
        EXPECT_EQ(w.txtMinute[0]->text(), QStringLiteral("17"));
        w.cmdClose->click();
    });
}

TEST_F(CPAComputerWindowTest, CopyEBLVRMTakesTheClockTheVRMAndTheEBLsTrueBearing)
{
    SimClock = 0.5 + (60 + 30) / 86400.0;   // 12:01:30
    EBLBearing = 45;
    VRMRange = 5.5f;
    NorthUp = true;
    open([&](frmCPAComputer &w) {
        w.cmdCopyEBLVRM[1]->click();
        EXPECT_EQ(w.txtHour[1]->text(), QStringLiteral("12"));
        EXPECT_EQ(w.txtMinute[1]->text(), QStringLiteral("01"));
        EXPECT_EQ(w.txtSecond[1]->text(), QStringLiteral("30"));
        EXPECT_EQ(w.txtRange[1]->text(), QStringLiteral("5.5"));
        EXPECT_EQ(w.txtBearing[1]->text(), QStringLiteral("45"));

        // Heads-up: the EBL's bearing on the screen is relative to the own heading.
        NorthUp = false;
        motion(0).ActualCourse = 100;
        SimClock = 0.5;
        VRMRange = 6;
        w.cmdCopyEBLVRM[0]->click();
        EXPECT_EQ(w.txtBearing[0]->text(), QStringLiteral("145"));
        EXPECT_EQ(w.txtMinute[0]->text(), QStringLiteral("00"));
        // Both sightings complete, the second later: the last box written enabled Compute.
        EXPECT_TRUE(w.cmdCompute->isEnabled());
        w.cmdClose->click();
    });
}

TEST_F(CPAComputerWindowTest, ARefusedComputationSaysWhyAndLeavesTheResultsShown)
{
    QStringList before, after;
    open([&](frmCPAComputer &w) {
        sighting(w, 0, "12", "00", "00", "90", "6");
        sighting(w, 1, "12", "06", "00", "101.3099", "5.0990");
        w.cmdCompute->click();
        before = results(w);
        motion(0).ActualSpeed = 0;   // stopped meanwhile
        w.cmdCompute->click();
        after = results(w);
        w.cmdClose->click();
    });
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't compute CPA"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(responder.lastMessage().text.contains(QStringLiteral("stopped")));
    EXPECT_EQ(after, before);
    EXPECT_EQ(before.first(), QStringLiteral("225"));
}

TEST_F(CPAComputerWindowTest, HelpOpensTheComputersTopic)
{
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    ASSERT_TRUE(QDir().mkpath(programFolder() + QStringLiteral("Tessaran Docs")));
    writeProgramFile(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm"), "ITSF help");
    const QString script = records.filePath(QStringLiteral("viewer"));
    const QString record = records.filePath(QStringLiteral("record"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + QFile::encodeName(record) + ".part' && mv '"
            + QFile::encodeName(record) + ".part' '" + QFile::encodeName(record) + "'\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    testsupport::EnvSetting viewer("HELMKIT_HELP_VIEWER", script);
    const QString before = QDir::currentPath();
    QDir::setCurrent(programFolder());

    open([](frmCPAComputer &w) {
        w.cmdHelp->click();
        w.cmdClose->click();
    });
    QDeadlineTimer deadline(15000);
    while (!QFileInfo::exists(record) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile r(record);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    const QString opened = QString::fromLocal8Bit(r.readAll()).trimmed();
    QDir::setCurrent(before);
    EXPECT_TRUE(opened.endsWith(QStringLiteral("shoalmarkhelp.chm::/html/tshe7i9e.htm"))) << opened.toStdString();
    EXPECT_TRUE(responder.messages().empty());
}
