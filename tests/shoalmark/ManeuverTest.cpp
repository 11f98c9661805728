// The land simulator's manoeuvre window opened from a vessel button: its checks as the user
// meets them, the order given to the vessel, the error trap, the window's place, and the order
// carried out pass by pass by the run loop. The run loop runs on the test clock.
#include "LandFixture.h"

#include "shoalmark/frmVesselControls.h"

#include "common/widgets/frmManeuver.h"
#include "support/widgets/Paste.h"

#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace modShoalmarkLand;
using platform::MsgIcon;

namespace {

// A: own ship; B medium at 350, 12 kt; C small; D large; E of no known size. All on open water
// of the fixture chart (a target on land lies aground).
constexpr char Scenario[] = "DESCRIPTION Manoeuvres\r\n"
                            "CHART spine.gif,0,2,2\r\n"
                            "VESSEL 1,1,0,10,M\r\n"
                            "VESSEL 1.2,1.7,350,12,M\r\n"
                            "VESSEL 0.5,1.5,10,5,S\r\n"
                            "VESSEL 0.5,0.5,180,12.34,L\r\n"
                            "VESSEL 1.5,0.5,45,0,X\r\n"
                            "RANGES 0.25,24,0.75\r\n";

constexpr double MsPerDay = 86400000.0;
constexpr std::int64_t PassMs = 3060;

class ManeuverTest : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeProgramFile(QStringLiteral("default.tsd"), Scenario);
        loadLand();
        ASSERT_EQ(Vessels.Count(), 5);
        responder.clear();
    }

    static frmManeuver &maneuver() { return frmManeuver::instance(); }

    // Presses the vessel's button in manoeuvre mode; the action runs while the window is open.
    void openFor(int index, std::function<void(frmManeuver &)> action)
    {
        responder.onModal([action](QWidget &) { action(maneuver()); });
        radar().cmdVessel[index]->click();
    }

    static void type(QLineEdit *box, const QString &keys)
    {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }
    static void keypad(frmManeuver &w, const char *keys)
    {
        for (const char *k = keys; *k; ++k)
            w.cmdKeyPad[*k == '.' ? 10u : static_cast<std::size_t>(*k - '0')]->click();
    }
};

}   // namespace

TEST_F(ManeuverTest, RefusalsComeInTheirOrderLeaveTheVesselAndKeepTheWindowOpen)
{
    struct Case {
        const char *name;
        const char *course, *right, *left, *speed;
        const char *text, *title;
    };
    const Case cases[] = {
        {"course 360", "360", "0", "0", "5", "Invalid course!", "Change course"},
        {"turn right 180", "350", "180", "0", "5", "Turn must be less than 180 degrees", "Turn Right"},
        {"turn left 200", "350", "0", "200", "5", "Turn must be less than 180 degrees", "Turn Left"},
        {"speed empty", "350", "0", "0", "", "Must enter speed!", "Change speed"},
    };
    for (const Case &c : cases) {
        responder.clear();
        bool stayedOpen = false;
        openFor(2, [&](frmManeuver &w) {
            w.txtCourse->setText(QString::fromLatin1(c.course));
            w.txtTurnRight->setText(QString::fromLatin1(c.right));
            w.txtTurnLeft->setText(QString::fromLatin1(c.left));
            w.txtSpeed->setText(QString::fromLatin1(c.speed));
            w.cmdExecute->click();
            stayedOpen = w.isVisible();
        });
        EXPECT_TRUE(stayedOpen) << c.name;
        ASSERT_EQ(responder.messages().size(), 1u) << c.name;
        EXPECT_EQ(responder.lastMessage().text, QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(responder.lastMessage().title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation) << c.name;
        const clsVessel &b = Vessels(2);
        EXPECT_EQ(b.IntendedCourse(), 350) << c.name;
        EXPECT_FLOAT_EQ(b.IntendedSpeed(), 12.0f) << c.name;
        EXPECT_EQ(b.TurnDir(), 0) << c.name;
    }
}

TEST_F(ManeuverTest, CourseOf359Point6IsOrderedAsNorth)
{
    openFor(2, [](frmManeuver &w) {
        w.cmdTurnToCourse->click();
        keypad(w, "359.6");
        w.cmdExecute->click();
    });
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(Vessels(2).IntendedCourse(), 0);
    EXPECT_EQ(Vessels(2).TurnDir(), 1);   // from 350 the short way, through north
    EXPECT_FALSE(maneuver().isVisible());
}

TEST_F(ManeuverTest, EmptyTurnBoxIsRefusedUntilANumberIsTyped)
{
    openFor(3, [](frmManeuver &w) {
        w.cmdTurnLeft->click();
        EXPECT_EQ(w.txtCourse->text(), QStringLiteral("010"));
        EXPECT_EQ(w.txtTurnLeft->text(), QString());
        w.cmdExecute->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), w.txtTurnLeft);
        type(w.txtTurnLeft, QStringLiteral("0"));
        w.cmdExecute->click();
    });
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Turn must be less than 180 degrees"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Turn Left"));
    EXPECT_EQ(Vessels(3).IntendedCourse(), 10);
    EXPECT_EQ(Vessels(3).TurnDir(), 0);
    EXPECT_FALSE(maneuver().isVisible());
}

TEST_F(ManeuverTest, TurnOf179IsAcceptedAnd179Point5Refused)
{
    openFor(3, [](frmManeuver &w) {
        w.cmdTurnRight->click();
        keypad(w, "179.5");
        w.cmdExecute->click();
        EXPECT_TRUE(w.isVisible());
        w.cmdTurnRight->click();
        keypad(w, "179");
        w.cmdExecute->click();
    });
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Turn Right"));
    EXPECT_EQ(Vessels(3).IntendedCourse(), 189);
    EXPECT_EQ(Vessels(3).TurnDir(), 1);
}

TEST_F(ManeuverTest, TurnsGoTheWayAskedAcrossNorth)
{
    openFor(2, [](frmManeuver &w) {   // B: 350
        w.cmdTurnRight->click();
        type(w.txtTurnRight, QStringLiteral("30"));
        w.cmdExecute->click();
    });
    EXPECT_EQ(Vessels(2).IntendedCourse(), 20);
    EXPECT_EQ(Vessels(2).TurnDir(), 1);
    openFor(3, [](frmManeuver &w) {   // C: 010
        w.cmdTurnLeft->click();
        type(w.txtTurnLeft, QStringLiteral("30"));
        w.cmdExecute->click();
    });
    EXPECT_EQ(Vessels(3).IntendedCourse(), 340);
    EXPECT_EQ(Vessels(3).TurnDir(), -1);
    // A typed course goes before a turn: the turn boxes stay as typed.
    openFor(4, [](frmManeuver &w) {   // D: 180
        w.txtTurnLeft->setText(QStringLiteral("40"));
        w.txtCourse->setText(QStringLiteral("200"));
        w.cmdExecute->click();
    });
    EXPECT_EQ(Vessels(4).IntendedCourse(), 200);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
}

TEST_F(ManeuverTest, SpeedTypedAs120IsOrderedAs99Point9)
{
    openFor(2, [](frmManeuver &w) {
        w.cmdSpeed->click();
        type(w.txtSpeed, QStringLiteral("12"));
        EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("12"));
        type(w.txtSpeed, QStringLiteral("0"));
        EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("99.9"));
        w.cmdExecute->click();
    });
    EXPECT_FLOAT_EQ(Vessels(2).IntendedSpeed(), 99.9f);
    EXPECT_FLOAT_EQ(Vessels(2).ActualSpeed(), 12.0f);   // it speeds up step by step
}

TEST_F(ManeuverTest, SecondPointFromTheKeypadGivesMustEnterSpeed)
{
    openFor(2, [](frmManeuver &w) {
        w.cmdSpeed->click();
        keypad(w, "1.5.");
        EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("1.5."));
        w.cmdExecute->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtSpeed->text(), QString());
    });
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Must enter speed!"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Change speed"));
    EXPECT_FLOAT_EQ(Vessels(2).IntendedSpeed(), 12.0f);
}

// A paste gets past the key filters; Do it refuses what they would never let through.
TEST_F(ManeuverTest, PastedSpeedsTheFilterWouldRefuseGiveMustEnterSpeed)
{
    for (const char *pasted : {"-5", "1e1", " 5"}) {
        SCOPED_TRACE(pasted);
        responder.clear();
        QString inBox;
        openFor(2, [&](frmManeuver &w) {
            testsupport::pasteInto(w.txtSpeed, QString::fromLatin1(pasted));
            inBox = w.txtSpeed->text();
            w.cmdExecute->click();
            EXPECT_TRUE(w.isVisible());
            w.cmdManeuverClose->click();
        });
        EXPECT_EQ(inBox, QString::fromLatin1(pasted)) << "the paste did not reach the box";
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Must enter speed!"));
        EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Change speed"));
        EXPECT_FLOAT_EQ(Vessels(2).IntendedSpeed(), 12.0f);
    }
}

TEST_F(ManeuverTest, ExecuteWithNothingChangedStillOrdersTheShownSpeedAndCloses)
{
    // D's speed is 12.34 kt; the window shows it as 12.3, and that is what Execute orders.
    bool closed = false;
    openFor(4, [&](frmManeuver &w) {
        EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("12.3"));
        w.cmdExecute->click();
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_FLOAT_EQ(Vessels(4).IntendedSpeed(), 12.3f);
    EXPECT_EQ(Vessels(4).IntendedCourse(), 180);
    EXPECT_EQ(Vessels(4).TurnDir(), 0);
}

TEST_F(ManeuverTest, OwnShipsOrdersGoToTheSteeringWindow)
{
    frmVesselControls &controls = frmVesselControls::instance();
    // A target's orders leave the steering window showing the own ship's.
    controls.SetVessel(123, 4.0f);
    openFor(2, [](frmManeuver &w) {
        w.txtCourse->setText(QStringLiteral("100"));
        w.cmdExecute->click();
    });
    EXPECT_EQ(controls.lblCourse->text(), QStringLiteral("000"));
    EXPECT_EQ(controls.lblSpeed->text(), QStringLiteral("10.0 kt"));

    openFor(1, [](frmManeuver &w) {
        w.txtCourse->setText(QStringLiteral("45"));
        w.txtSpeed->setText(QStringLiteral("15"));
        w.cmdExecute->click();
    });
    EXPECT_EQ(OwnVessel->IntendedCourse(), 45);
    EXPECT_EQ(controls.OrderedCourse, 45);
    EXPECT_FLOAT_EQ(controls.OrderedSpeed, 15.0f);
    EXPECT_EQ(controls.lblCourse->text(), QStringLiteral("045"));
    EXPECT_EQ(controls.lblSpeed->text(), QStringLiteral("15.0 kt"));
}

TEST_F(ManeuverTest, RunTimeErrorInExecuteIsShownAndTheWindowStaysOpen)
{
    bool stayedOpen = false;
    openFor(2, [&](frmManeuver &w) {
        w.lblIndex->setText(QStringLiteral(" 9"));   // no such vessel
        w.cmdExecute->click();
        stayedOpen = w.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Subscript out of range"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Maneuver Do It"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_EQ(processEnd.count(), 0);
    EXPECT_EQ(Vessels(2).IntendedCourse(), 350);
}

TEST_F(ManeuverTest, WindowOpensAtTheMainWindowsTopRightWithTheTurnBoxesReset)
{
    frmManeuver &w = maneuver();
    w.txtTurnLeft->setText(QStringLiteral("20"));
    w.KeypadTarget = 3;
    QRect at;
    openFor(2, [&](frmManeuver &m) {
        at = m.frameGeometry();
        EXPECT_EQ(m.KeypadTarget, 0);
        EXPECT_EQ(m.txtTurnLeft->text(), QStringLiteral("0"));
        EXPECT_EQ(m.txtTurnRight->text(), QStringLiteral("0"));
        EXPECT_EQ(m.focusWidget(), m.cmdManeuverClose);
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Maneuver"));
    });
    const QRect main = radar().frameGeometry();
    EXPECT_EQ(at.left(), main.left() + radar().width() - at.width());
    EXPECT_EQ(at.top(), main.top());
    EXPECT_GT(at.width(), 100);
}

// Pass by pass at x1: a medium vessel turns 15 degrees and changes speed 5 kt, and stops on the
// ordered values exactly.
TEST_F(ManeuverTest, RunLoopCarriesTheOrderOutPassByPass)
{
    openFor(2, [](frmManeuver &w) {   // B: 350 at 12 kt
        w.txtCourse->setText(QStringLiteral("035"));
        w.txtSpeed->setText(QStringLiteral("2"));
        w.cmdExecute->click();
    });
    ASSERT_EQ(Vessels(2).IntendedCourse(), 35);

    std::vector<float> courses, speeds;
    std::vector<bool> speeding;
    const std::int64_t t0 = clock.tickCount();
    for (int pass = 1; pass <= 4; ++pass)
        clock.at(t0 + pass * PassMs + 50, [&] {
            courses.push_back(Vessels(2).ActualCourse());
            speeds.push_back(Vessels(2).ActualSpeed());
            speeding.push_back(!maneuver().lblSpeeding->isHidden());
        });
    clock.at(t0 + 4 * PassMs + 100, [] { Paused = true; });
    RunSimulation();

    EXPECT_EQ(courses, (std::vector<float>{5, 20, 35, 35}));
    EXPECT_EQ(speeds, (std::vector<float>{7, 2, 2, 2}));
    EXPECT_EQ(Vessels(2).TurnDir(), 0);
    // The speed-change indicator shows "v" while the vessel slows down.
    EXPECT_EQ(speeding, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(maneuver().lblSpeeding->text(), QStringLiteral("v"));
    EXPECT_NEAR(ScenarioClock, 0.5 + 4 * PassMs / MsPerDay, 1e-10);
}

// At x10 a small vessel takes the ordered course in one pass; a large one turns 50 degrees.
TEST_F(ManeuverTest, TimeFactorScalesTheTurnSteps)
{
    openFor(3, [](frmManeuver &w) {   // C small at 010
        w.txtCourse->setText(QStringLiteral("200"));
        w.cmdExecute->click();
    });
    openFor(4, [](frmManeuver &w) {   // D large at 180
        w.txtCourse->setText(QStringLiteral("300"));
        w.cmdExecute->click();
    });
    radar().setTimeFactorIndex(5);
    ASSERT_EQ(TimeFactor, 10);
    const std::int64_t t0 = clock.tickCount();
    clock.at(t0 + PassMs + 100, [] { Paused = true; });
    RunSimulation();
    EXPECT_FLOAT_EQ(Vessels(3).ActualCourse(), 200.0f);
    EXPECT_FLOAT_EQ(Vessels(4).ActualCourse(), 230.0f);
}
