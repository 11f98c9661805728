// The shared manoeuvre window: its own handlers (keypad, speed and turn-to-course buttons, key
// filters, speed cap, CPA options), the entry checks and order reading both programs use, and
// how the window hands the rest to the program that installed its handlers.
#include "common/widgets/frmManeuver.h"

#include "support/ScriptedResponder.h"
#include "support/widgets/CPARows.h"

#include "platform/RuntimeError.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Records each call of the program's handlers.
class RecordingProgram : public frmManeuver::Program {
public:
    std::vector<std::string> calls;
    void cmdExecute_Click(frmManeuver &) override { calls.emplace_back("Execute"); }
    void cmdTurnLeft_Click(frmManeuver &) override { calls.emplace_back("TurnLeft"); }
    void cmdTurnRight_Click(frmManeuver &) override { calls.emplace_back("TurnRight"); }
    void cmdManeuverClose_Click(frmManeuver &w) override
    {
        calls.emplace_back("ManeuverClose");
        w.hide();
    }
    void cmdCPAClose_Click(frmManeuver &w) override
    {
        calls.emplace_back("CPAClose");
        w.hide();
    }
    void Form_Activate(frmManeuver &) override { calls.emplace_back("Activate"); }
    void Form_Deactivate(frmManeuver &) override { calls.emplace_back("Deactivate"); }
    void DoCPA(frmManeuver &) override { calls.emplace_back("DoCPA"); }
};

class ManeuverWindowTest : public ::testing::Test {
protected:
    void SetUp() override { frmManeuver::setProgram(&program); }
    void TearDown() override
    {
        frmManeuver::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmManeuver::setProgram(nullptr);
    }

    static frmManeuver &window() { return frmManeuver::instance(); }

    // Types the text into the box key by key, as the keyboard does.
    static void type(QLineEdit *box, const QString &keys)
    {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }
    static void backspace(QLineEdit *box)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QCoreApplication::sendEvent(box, &press);
    }

    // Sets the four boxes the checks read.
    static void fill(const char *course, const char *right, const char *left, const char *speed)
    {
        frmManeuver &w = window();
        w.txtCourse->setText(QString::fromLatin1(course));
        w.txtTurnRight->setText(QString::fromLatin1(right));
        w.txtTurnLeft->setText(QString::fromLatin1(left));
        w.txtSpeed->setText(QString::fromLatin1(speed));
    }

    RecordingProgram program;
    testsupport::ScriptedResponder responder;
};

}   // namespace

TEST_F(ManeuverWindowTest, KeypadWritesOnlyIntoTheBoxItsButtonChose)
{
    frmManeuver &w = window();
    fill("090", "0", "0", "12.0");
    ASSERT_EQ(w.KeypadTarget, 0);
    w.cmdKeyPad[5]->click();
    w.cmdKeyPad[10]->click();
    EXPECT_EQ(w.txtCourse->text(), QStringLiteral("090"));
    EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("12.0"));
    EXPECT_EQ(w.txtTurnLeft->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtTurnRight->text(), QStringLiteral("0"));

    w.cmdSpeed->click();
    EXPECT_EQ(w.KeypadTarget, 1);
    EXPECT_EQ(w.txtSpeed->text(), QString());
    EXPECT_EQ(w.focusWidget(), w.txtSpeed);
    for (int key : {1, 10, 5, 10})
        w.cmdKeyPad[static_cast<std::size_t>(key)]->click();
    // The keypad has no filter: a second point goes in too.
    EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("1.5."));

    w.txtTurnLeft->setText(QStringLiteral("20"));
    w.cmdTurnToCourse->click();
    EXPECT_EQ(w.KeypadTarget, 2);
    EXPECT_EQ(w.txtCourse->text(), QString());
    EXPECT_EQ(w.txtTurnLeft->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtTurnRight->text(), QStringLiteral("0"));
    EXPECT_EQ(w.focusWidget(), w.txtCourse);
    for (int key : {2, 7, 0})
        w.cmdKeyPad[static_cast<std::size_t>(key)]->click();
    EXPECT_EQ(w.txtCourse->text(), QStringLiteral("270"));
    EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("1.5."));
}

TEST_F(ManeuverWindowTest, TurnBoxesStartFromTheOrderedCourse)
{
    frmManeuver &w = window();
    fill("", "15", "15", "10");
    w.BeginTurnLeft(5);
    EXPECT_EQ(w.txtCourse->text(), QStringLiteral("005"));
    EXPECT_EQ(w.KeypadTarget, 3);
    EXPECT_EQ(w.txtTurnLeft->text(), QString());
    EXPECT_EQ(w.txtTurnRight->text(), QStringLiteral("0"));
    EXPECT_EQ(w.focusWidget(), w.txtTurnLeft);
    w.cmdKeyPad[3]->click();
    EXPECT_EQ(w.txtTurnLeft->text(), QStringLiteral("3"));

    w.BeginTurnRight(350);
    EXPECT_EQ(w.txtCourse->text(), QStringLiteral("350"));
    EXPECT_EQ(w.KeypadTarget, 4);
    EXPECT_EQ(w.txtTurnLeft->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtTurnRight->text(), QString());
    EXPECT_EQ(w.focusWidget(), w.txtTurnRight);
    w.cmdKeyPad[4]->click();
    EXPECT_EQ(w.txtTurnRight->text(), QStringLiteral("4"));

    w.ResetEntry();
    EXPECT_EQ(w.KeypadTarget, 0);
    EXPECT_EQ(w.txtTurnLeft->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtTurnRight->text(), QStringLiteral("0"));
}

TEST_F(ManeuverWindowTest, SpeedAbove99Point9Becomes99Point9)
{
    frmManeuver &w = window();
    const struct {
        const char *typed, *shown;
    } cases[] = {
        {"120", "99.9"},    {"99.9", "99.9"}, {"99.95", "99.9"}, {"100", "99.9"},
        {"99.89", "99.89"}, {"12.", "12."},   {"", ""},
    };
    for (const auto &c : cases) {
        w.txtSpeed->setText(QString());
        type(w.txtSpeed, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.txtSpeed->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // Key by key: the third key of 1, 2, 0 turns the text into 99.9; so does the keypad.
    w.txtSpeed->setText(QString());
    type(w.txtSpeed, QStringLiteral("12"));
    EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("12"));
    type(w.txtSpeed, QStringLiteral("0"));
    EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("99.9"));
    w.cmdSpeed->click();
    for (int key : {1, 2, 0})
        w.cmdKeyPad[static_cast<std::size_t>(key)]->click();
    EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("99.9"));
}

TEST_F(ManeuverWindowTest, KeyFiltersLetOnlyDigitsBackspaceAndOneSpeedPointThrough)
{
    frmManeuver &w = window();
    for (QLineEdit *box : {w.txtCourse, w.txtTurnLeft, w.txtTurnRight}) {
        box->setText(QString());
        type(box, QStringLiteral("1a2.-+ 3\r"));
        EXPECT_EQ(box->text(), QStringLiteral("123"));
        backspace(box);
        EXPECT_EQ(box->text(), QStringLiteral("12"));
    }
    w.txtSpeed->setText(QString());
    type(w.txtSpeed, QStringLiteral("-1.2.5x"));
    EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("1.25"));
    backspace(w.txtSpeed);
    backspace(w.txtSpeed);
    backspace(w.txtSpeed);
    type(w.txtSpeed, QStringLiteral(".5"));
    EXPECT_EQ(w.txtSpeed->text(), QStringLiteral("1.5"));
}

TEST_F(ManeuverWindowTest, EntryChecksRunInTheirOrderAndEmptyTheFirstFailingBox)
{
    struct Case {
        const char *name;
        const char *course, *right, *left, *speed;
        const char *text;   // nullptr: passes
        const char *title;
        int box;   // the box emptied: 0 course, 1 right, 2 left, 3 speed
    };
    const Case cases[] = {
        {"empty course", "", "0", "0", "10", "Invalid course!", "Change course", 0},
        {"course 360", "360", "0", "0", "10", "Invalid course!", "Change course", 0},
        {"course with letters", "12a", "0", "0", "10", "Invalid course!", "Change course", 0},
        {"course before the turns", "400", "200", "200", "", "Invalid course!", "Change course", 0},
        {"course 359.6", "359.6", "0", "0", "10", nullptr, nullptr, 0},
        {"course 0", "0", "0", "0", "10", nullptr, nullptr, 0},
        {"right 180", "090", "180", "0", "10", "Turn must be less than 180 degrees", "Turn Right", 1},
        {"right empty", "090", "", "0", "10", "Turn must be less than 180 degrees", "Turn Right", 1},
        {"right before left", "090", "179.5", "200", "10", "Turn must be less than 180 degrees", "Turn Right", 1},
        {"right 179", "090", "179", "0", "10", nullptr, nullptr, 0},
        {"left empty", "090", "0", "", "10", "Turn must be less than 180 degrees", "Turn Left", 2},
        {"left 179.5", "090", "0", "179.5", "10", "Turn must be less than 180 degrees", "Turn Left", 2},
        {"left 179", "090", "0", "179", "10", nullptr, nullptr, 0},
        {"speed empty", "090", "0", "0", "", "Must enter speed!", "Change speed", 3},
        {"speed two points", "090", "0", "0", "1.5.", "Must enter speed!", "Change speed", 3},
        {"speed 0", "090", "0", "0", "0", nullptr, nullptr, 0},
        // Pasted: numbers, but no key filter or keypad could have typed them.
        {"pasted course -0", "-0", "0", "0", "10", "Invalid course!", "Change course", 0},
        {"pasted course 1e2", "1e2", "0", "0", "10", "Invalid course!", "Change course", 0},
        {"pasted course with a blank", " 90", "0", "0", "10", "Invalid course!", "Change course", 0},
        {"pasted right +5", "090", "+5", "0", "10", "Turn must be less than 180 degrees", "Turn Right", 1},
        {"pasted left 5e1", "090", "0", "5e1", "10", "Turn must be less than 180 degrees", "Turn Left", 2},
        {"pasted speed -5", "090", "0", "0", "-5", "Must enter speed!", "Change speed", 3},
        {"pasted speed +5", "090", "0", "0", "+5", "Must enter speed!", "Change speed", 3},
        {"pasted speed 1e1", "090", "0", "0", "1e1", "Must enter speed!", "Change speed", 3},
        {"pasted speed with a blank", "090", "0", "0", "5 ", "Must enter speed!", "Change speed", 3},
    };
    frmManeuver &w = window();
    QLineEdit *const boxes[] = {w.txtCourse, w.txtTurnRight, w.txtTurnLeft, w.txtSpeed};
    for (const Case &c : cases) {
        responder.clear();
        fill(c.course, c.right, c.left, c.speed);
        w.cmdManeuverClose->setFocus();
        const bool passed = w.CheckOrder();
        EXPECT_EQ(passed, c.text == nullptr) << c.name;
        if (!c.text) {
            EXPECT_TRUE(responder.messages().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(responder.messages().size(), 1u) << c.name;
        EXPECT_EQ(responder.lastMessage().text, QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(responder.lastMessage().title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::Exclamation) << c.name;
        EXPECT_EQ(responder.lastMessage().buttons, platform::MsgButtons::OK) << c.name;
        EXPECT_EQ(boxes[c.box]->text(), QString()) << c.name;
        EXPECT_EQ(w.focusWidget(), boxes[c.box]) << c.name;
        // The boxes after it keep what they held.
        const char *const given[] = {c.course, c.right, c.left, c.speed};
        for (int b = c.box + 1; b < 4; ++b)
            EXPECT_EQ(boxes[b]->text(), QString::fromLatin1(given[b])) << c.name << " box " << b;
    }
}

TEST_F(ManeuverWindowTest, OrderTakesTheTypedCourseFirstThenTurnLeftThenTurnRight)
{
    struct Case {
        const char *name;
        const char *course, *right, *left, *speed;
        std::int16_t intended;
        bool changeAsked, courseOrdered;
        int course_;
        float speed_;
    };
    const Case cases[] = {
        {"nothing changed", "090", "0", "0", "12.0", 90, false, false, 0, 12.0f},
        {"new course", "135", "0", "0", "8", 90, true, true, 135, 8.0f},
        {"course 359.6 rounds to 360", "359.6", "0", "0", "8", 90, true, true, 360, 8.0f},
        {"course 90.5 rounds to even", "90.5", "0", "0", "8", 91, true, true, 90, 8.0f},
        {"typed course before turns", "100", "30", "20", "8", 90, true, true, 100, 8.0f},
        {"turn right", "350", "30", "0", "8", 350, true, true, 380, 8.0f},
        {"turn left", "010", "0", "30", "8", 10, true, true, -20, 8.0f},
        {"left before right", "090", "30", "20", "8", 90, true, true, 70, 8.0f},
        {"left under half a degree asks nothing", "090", "0", "0.4", "8", 90, false, false, 0, 8.0f},
        {"left under half a degree hides the right turn", "090", "30", "0.4", "8", 90, true, true, 90, 8.0f},
        {"right 179", "000", "179", "0", "99.9", 0, true, true, 179, 99.9f},
    };
    frmManeuver &w = window();
    for (const Case &c : cases) {
        fill(c.course, c.right, c.left, c.speed);
        ASSERT_TRUE(w.CheckOrder()) << c.name;
        const frmManeuver::Order order = w.ReadOrder(c.intended);
        EXPECT_EQ(order.changeAsked, c.changeAsked) << c.name;
        EXPECT_EQ(order.courseOrdered, c.courseOrdered) << c.name;
        if (c.courseOrdered) {
            EXPECT_EQ(order.course, c.course_) << c.name;
        }
        EXPECT_FLOAT_EQ(order.speed, c.speed_) << c.name;
    }
}

TEST_F(ManeuverWindowTest, VesselIndexIsTheWholeNumberOfItsLabel)
{
    frmManeuver &w = window();
    w.lblIndex->setText(QStringLiteral(" 3"));
    EXPECT_EQ(w.VesselIndex(), 3);
    w.lblIndex->setText(QString());
    EXPECT_THROW(w.VesselIndex(), platform::RuntimeError);
}

TEST_F(ManeuverWindowTest, ProgramHandlersGetTheirButtonsAndTheWindowsShowing)
{
    frmManeuver &w = window();
    program.calls.clear();
    w.cmdExecute->click();
    w.cmdTurnLeft->click();
    w.cmdTurnRight->click();
    w.show();
    w.cmdManeuverClose->click();
    EXPECT_EQ(program.calls, (std::vector<std::string>{"Execute", "TurnLeft", "TurnRight", "Activate", "ManeuverClose",
                                                       "Deactivate"}));
    EXPECT_FALSE(w.isVisible());

    // Shown again: activated again. Escape and the title bar close with the Close button of the
    // panel in front.
    program.calls.clear();
    w.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &escape);
    w.showCPADataPanel();
    w.show();
    w.close();
    EXPECT_EQ(program.calls, (std::vector<std::string>{"Activate", "ManeuverClose", "Deactivate", "Activate",
                                                       "CPAClose", "Deactivate"}));
}

// The key filters pass Escape on: whatever has the focus, it closes the window as the Close
// button of the panel in front does.
TEST_F(ManeuverWindowTest, EscapeInANumericBoxClosesTheWindow)
{
    frmManeuver &w = window();
    for (QLineEdit *box : {w.txtCourse, w.txtTurnLeft, w.txtTurnRight, w.txtSpeed}) {
        program.calls.clear();
        w.show();
        box->setFocus();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QCoreApplication::sendEvent(box, &escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(program.calls, (std::vector<std::string>{"Activate", "ManeuverClose", "Deactivate"}));
    }
}

TEST_F(ManeuverWindowTest, EachCPAOptionRecomputesWhenItIsChosen)
{
    frmManeuver &w = window();
    program.calls.clear();
    w.optFinalData->click();
    w.optFinalData->click();   // already chosen
    w.optPresentData->setChecked(true);
    EXPECT_EQ(program.calls, (std::vector<std::string>{"DoCPA", "DoCPA"}));
}

TEST_F(ManeuverWindowTest, WithoutAProgramTheCloseButtonsStillHide)
{
    frmManeuver::setProgram(nullptr);
    frmManeuver &w = window();
    w.show();
    w.cmdExecute->click();
    EXPECT_TRUE(w.isVisible());
    w.cmdManeuverClose->click();
    EXPECT_FALSE(w.isVisible());
    w.showCPADataPanel();
    w.show();
    w.cmdCPAClose->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ManeuverWindowTest, LoadCentresTheWindowAtItsFinalSize)
{
    frmManeuver &w = window();
    const QRect screen = w.screen()->geometry();
    const QSize loaded = w.size();
    EXPECT_NEAR(w.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(w.frameGeometry().center().y(), screen.center().y(), 1);
    frmManeuver::setProgram(nullptr);   // no placement of a program's own
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), loaded);
    w.hide();
}

TEST_F(ManeuverWindowTest, EachCPAFigureStandsBesideItsCaption)
{
    EXPECT_EQ(testsupport::cpaCaptions(window()), testsupport::expectedCPACaptions());
}
