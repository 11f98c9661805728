// Hold buttons: the release handler runs once for every press, however the hold ends, also when
// a modal window opens while the button is held and takes the release for itself.
#include "platform/widgets/HoldButton.h"

#include "platform/Dialogs.h"
#include "support/ScriptedResponder.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

class HoldButtonTest : public ::testing::Test {
protected:
    HoldButtonTest()
    {
        button = new QPushButton(QStringLiteral(">"), &window);
        button->setGeometry(10, 10, 40, 30);
        connectHold(
            button, [this] { ++presses; }, [this] { ++releases; });
    }

    // The left mouse button, as the desktop delivers it, at a point of the button.
    void mouse(QEvent::Type type, QPointF at = QPointF(20, 15), Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent e(type, at, button->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
    void press() { mouse(QEvent::MouseButtonPress, QPointF(20, 15), Qt::LeftButton); }
    void release() { mouse(QEvent::MouseButtonRelease); }

    testsupport::ScriptedResponder responder;
    QWidget window;
    QPushButton *button = nullptr;
    int presses = 0, releases = 0;
};

}   // namespace

TEST_F(HoldButtonTest, EveryPressGetsOneReleaseHoweverTheHoldEnds)
{
    QDialog dialog;
    const struct {
        const char *how;
        std::function<void()> end;
    } endings[] = {
        {"released on the button", [&] { release(); }},
        {"slid off the button", [&] { mouse(QEvent::MouseMove, QPointF(200, 200), Qt::LeftButton); }},
        {"a message box opened", [] { msgBox(QStringLiteral("ON THE BEACH!")); }},
        {"an input box opened", [] { inputBox(QStringLiteral("Name?")); }},
        {"a modal window opened", [&] { showModal(dialog); }},
    };
    for (const auto &e : endings) {
        SCOPED_TRACE(e.how);
        presses = releases = 0;
        press();
        ASSERT_TRUE(button->isDown());
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(releases, 0);
        e.end();
        EXPECT_EQ(releases, 1);
        EXPECT_FALSE(button->isDown());
        // The mouse button comes up at last (behind a box the desktop would have lost it) and
        // another window opens: the hold is over already.
        release();
        msgBox(QStringLiteral("later"));
        EXPECT_EQ(releases, 1);
        // The next hold works as the first.
        press();
        release();
        EXPECT_EQ(presses, 2);
        EXPECT_EQ(releases, 2);
    }
}

TEST_F(HoldButtonTest, AModalWindowWithNoHoldReleasesNothing)
{
    msgBox(QStringLiteral("Invalid course!"));
    EXPECT_EQ(releases, 0);
    press();
    release();
    msgBox(QStringLiteral("Invalid course!"));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

// Held with the space bar: the key's release goes to the box as well.
TEST_F(HoldButtonTest, AHoldOnTheSpaceBarEndsWhenAMessageOpens)
{
    window.show();
    QApplication::setActiveWindow(&window);
    button->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(button, &down);
    ASSERT_EQ(presses, 1);
    msgBox(QStringLiteral("ON THE BEACH!"));
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(button->isDown());
    bool clicked = false;
    QObject::connect(button, &QPushButton::clicked, [&] { clicked = true; });
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(button, &up);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(clicked) << "a hold ended by a window is no click";
}
