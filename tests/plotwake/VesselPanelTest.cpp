// The radar window's vessel panel: the shared manoeuvre window opened for a vessel with this
// program's handlers (the order written into the vessel tables for the tick, the echo line red
// while the window is open), its CPA data panel for a target, jumping aboard another vessel, the
// true view's owner while the window is open, and the menu items that do the same.
//
// The fixture's "Default.dem": A (own ship) medium 000 at 10 kn; B medium 120 at 15 kn, 6 nm on
// 045; C small 270 at 20 kn, 3 nm on 180.
#include "PlotFixture.h"

#include "plotwake/frmTrueView.h"

#include "common/widgets/frmManeuver.h"
#include "support/widgets/Paste.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"

#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace modRadar;
using platform::MsgIcon;

namespace {

// The own ship medium, 045 at 10 kn; B medium, 270 at 12 kn, 5 nm on 090.
const char *const OrdersDem = "Orders\r\n 2\r\nMEDIUM, 45, 10\r\nMEDIUM, 270, 12, 90, 5\r\nTwo vessels.\r\n";

constexpr platform::ColourValue Red = 255;
constexpr platform::ColourValue Green = 65280;
constexpr platform::ColourValue Blue = 0xFF0000;
constexpr platform::ColourValue Black = 0;

class VesselPanelTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        initPlot();
        runDefault();
        ASSERT_EQ(VesselCount, 3);
        responder.clear();
    }

    static frmManeuver &maneuver() { return frmManeuver::instance(); }

    // Presses the vessel's button; the action runs while the window it opens is shown.
    void pressVessel(int index, std::function<void(frmManeuver &)> action)
    {
        responder.onModal([action](QWidget &) { action(maneuver()); });
        radar().cmdVessel[index]->click();
    }

    static void keypad(frmManeuver &w, const char *keys)
    {
        for (const char *k = keys; *k; ++k)
            w.cmdKeyPad[*k == '.' ? 10u : static_cast<std::size_t>(*k - '0')]->click();
    }

    // Orders a vessel a course and a speed through its window, as the user does.
    void order(int vessel, const char *course, const char *speed)
    {
        pressVessel(vessel, [=](frmManeuver &w) {
            w.cmdTurnToCourse->click();
            keypad(w, course);
            w.cmdSpeed->click();
            keypad(w, speed);
            w.cmdExecute->click();
        });
        ASSERT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    }

    // The two vessels of OrdersDem at x1.
    void loadOrders()
    {
        writeProgramFile(QStringLiteral("Orders.dem"), OrdersDem);
        ASSERT_EQ(LoadDemo(QStringLiteral("Orders.dem")), 0);
        SetTimeFactor(0);
    }

    static platform::ColourValue buttonColour(int i)
    {
        const QColor c = radar().cmdVessel[i]->palette().color(QPalette::ButtonText);
        return platform::rgbValue(c.red(), c.green(), c.blue());
    }
};

}   // namespace

TEST_F(VesselPanelTest, ManoeuvreWindowShowsTheOrderedCourseAndTheActualSpeed)
{
    // B is turning and slowing: the window shows where it is going and how fast it goes now.
    motion(1).ActualCourse = 100.4f;
    motion(1).ActualSpeed = 12.25f;
    motion(2).VesselType = 0.07;   // of no known size
    struct Seen {
        QString title, index, vessel, course, txtCourse, speed, txtSpeed, type;
        bool maneuverPanel = false, underWay = true;
        platform::ColourValue echo = 0;
        QVariant help;
        QWidget *focus = nullptr;
    };
    const auto look = [this](int index) {
        Seen s;
        pressVessel(index, [&s, index](frmManeuver &w) {
            s.title = w.windowTitle();
            s.index = w.lblIndex->text();
            s.vessel = w.lblVessel->text();
            s.course = w.lblCourse->text();
            s.txtCourse = w.txtCourse->text();
            s.speed = w.lblSpeed->text();
            s.txtSpeed = w.txtSpeed->text();
            s.type = w.lblType->text();
            s.maneuverPanel = w.maneuverPanelInFront();
            const ManeuverUnderWay orders = ManeuverActive[static_cast<std::size_t>(index)];
            s.underWay = orders.speed || orders.turn;
            s.echo = radar().lneVessel[index]->borderColour();
            s.help = w.property("HelpContextID");
            s.focus = w.focusWidget();
            w.cmdManeuverClose->click();
        });
        return s;
    };

    const Seen b = look(1);
    EXPECT_EQ(b.title, QStringLiteral("Maneuver"));
    EXPECT_TRUE(b.maneuverPanel);
    EXPECT_EQ(b.index, QStringLiteral(" 1"));
    EXPECT_EQ(b.vessel, QStringLiteral("Maneuver target vessel B"));
    EXPECT_EQ(b.course, QStringLiteral("120"));
    EXPECT_EQ(b.txtCourse, QStringLiteral("120"));
    EXPECT_EQ(b.speed, QStringLiteral("12.3"));
    EXPECT_EQ(b.txtSpeed, QStringLiteral("12.3"));
    EXPECT_EQ(b.type, QStringLiteral("Type: Medium"));
    // Opening the window orders nothing.
    EXPECT_FALSE(b.underWay);
    EXPECT_EQ(b.echo, Red);
    EXPECT_EQ(b.help.toInt(), 32061);
    EXPECT_EQ(b.focus, maneuver().cmdManeuverClose);
    // Closed: the echo green again, nothing ordered.
    EXPECT_FALSE(maneuver().isVisible());
    EXPECT_EQ(radar().lneVessel[1]->borderColour(), Green);
    EXPECT_EQ(motion(1).IntendedCourse, 120);
    EXPECT_FLOAT_EQ(motion(1).IntendedSpeed, 15.0f);

    const Seen a = look(0);
    EXPECT_EQ(a.vessel, QStringLiteral("Maneuver your vessel A"));
    EXPECT_EQ(a.speed, QStringLiteral("10.0"));
    EXPECT_EQ(a.course, QStringLiteral("000"));
    EXPECT_EQ(look(2).type, QStringLiteral("Type: "));

    // Escape or the title bar's close button closes it as Close does.
    pressVessel(2, [](frmManeuver &w) { w.close(); });
    EXPECT_FALSE(maneuver().isVisible());
    EXPECT_EQ(radar().lneVessel[2]->borderColour(), Green);
}

TEST_F(VesselPanelTest, TurnsByTheTurnBoxesAcrossNorth)
{
    const struct {
        const char *name;
        int vessel;
        std::int16_t from;
        bool right;
        const char *by;
        std::int16_t ordered;
    } cases[] = {
        {"right 30 from 350", 1, 350, true, "30", 20},
        {"left 30 from 010", 1, 10, false, "30", 340},
        {"right 179 from 359", 2, 359, true, "179", 178},
        {"own ship left 45 from 020", 0, 20, false, "45", 335},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        motion(c.vessel).IntendedCourse = c.from;
        ManeuverActive.assign(ManeuverActive.size(), ManeuverUnderWay{});
        QString courseShown;
        pressVessel(c.vessel, [&](frmManeuver &w) {
            (c.right ? w.cmdTurnRight : w.cmdTurnLeft)->click();
            courseShown = w.txtCourse->text();
            keypad(w, c.by);
            w.cmdExecute->click();
        });
        EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(courseShown, platform::formatNumber(c.from, QStringLiteral("000")));
        EXPECT_EQ(motion(c.vessel).IntendedCourse, c.ordered);
        // The order is the vessel's alone: its speed and its turn.
        for (int i = 0; i < VesselCount; ++i) {
            EXPECT_EQ(ManeuverActive[static_cast<std::size_t>(i)].speed, i == c.vessel) << i;
            EXPECT_EQ(ManeuverActive[static_cast<std::size_t>(i)].turn, i == c.vessel) << i;
        }
        EXPECT_FALSE(maneuver().isVisible());
        EXPECT_EQ(radar().lneVessel[c.vessel]->borderColour(), Green);
    }
}

TEST_F(VesselPanelTest, ATypedCourseOf359Point6IsOrderedAsNorthAndTheSpeedAlways)
{
    motion(1).IntendedCourse = 350;
    pressVessel(1, [](frmManeuver &w) {
        w.cmdTurnToCourse->click();
        keypad(w, "359.6");
        w.cmdSpeed->click();
        keypad(w, "7.5");
        w.cmdExecute->click();
    });
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_EQ(motion(1).IntendedCourse, 0);
    EXPECT_FLOAT_EQ(motion(1).IntendedSpeed, 7.5f);
    EXPECT_TRUE(ManeuverActive[1].turn);
    EXPECT_FALSE(ManeuverActive[0].turn);   // a target's turn is not the own ship's

    // Nothing changed but the speed: it is ordered, the course stays.
    pressVessel(1, [](frmManeuver &w) {
        w.txtSpeed->setText(QStringLiteral("9"));
        w.cmdExecute->click();
    });
    EXPECT_EQ(motion(1).IntendedCourse, 0);
    EXPECT_FLOAT_EQ(motion(1).IntendedSpeed, 9.0f);
}

TEST_F(VesselPanelTest, RefusedEntriesAndRunTimeErrorsKeepTheWindowOpen)
{
    bool open = false;
    pressVessel(1, [&](frmManeuver &w) {
        w.txtSpeed->setText(QString());
        w.cmdExecute->click();
        open = w.isVisible();
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Must enter speed!"));
    EXPECT_FLOAT_EQ(motion(1).IntendedSpeed, 15.0f);

    responder.clear();
    pressVessel(1, [&](frmManeuver &w) {
        w.lblIndex->setText(QStringLiteral("B"));   // names no vessel
        w.cmdExecute->click();
        open = w.isVisible();
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Type mismatch"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Maneuver Do IT"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
}

// A paste gets past the key filters; Do it refuses what they would never let through.
TEST_F(VesselPanelTest, APastedNegativeSpeedGivesMustEnterSpeed)
{
    QString inBox;
    pressVessel(1, [&](frmManeuver &w) {
        testsupport::pasteInto(w.txtSpeed, QStringLiteral("-5"));
        inBox = w.txtSpeed->text();
        w.cmdExecute->click();
        EXPECT_TRUE(w.isVisible());
        w.cmdManeuverClose->click();
    });
    EXPECT_EQ(inBox, QStringLiteral("-5")) << "the paste did not reach the box";
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Must enter speed!"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Change speed"));
    EXPECT_FLOAT_EQ(motion(1).IntendedSpeed, 15.0f);
}

TEST_F(VesselPanelTest, TheTickCarriesOutTheOwnShipsOrder)
{
    pressVessel(0, [](frmManeuver &w) {
        w.cmdTurnToCourse->click();
        keypad(w, "90");
        w.cmdExecute->click();
    });
    ASSERT_TRUE(ManeuverActive[0].turn);
    // Medium at x30: 450 degrees a tick, the course is taken at once.
    tick();
    EXPECT_EQ(motion(0).ActualCourse, 90.0f);
    EXPECT_FALSE(ManeuverActive[0].turn);
    EXPECT_FALSE(ManeuverActive[0].speed);
    EXPECT_TRUE(radar().lblVesselData->text().endsWith(QStringLiteral("Course = 090 T")));
}

TEST_F(VesselPanelTest, AnOrderOfCourseAndSpeedTogetherIsCarriedOutToTheEnd)
{
    loadOrders();
    order(0, "90", "15");
    // Medium at x1: 15 degrees a tick; the speed is there on the first.
    const float courses[] = {60, 75, 90, 90};
    for (int t = 0; t < 4; ++t) {
        tick();
        EXPECT_EQ(motion(0).ActualSpeed, 15.0f) << "tick " << t + 1;
        EXPECT_EQ(motion(0).ActualCourse, courses[t]) << "tick " << t + 1;
    }
    EXPECT_TRUE(radar().lblVesselData->text().endsWith(QStringLiteral("Course = 090 T")));
}

TEST_F(VesselPanelTest, OneVesselsArrivalLeavesTheOtherVesselsOrderUnderWay)
{
    const struct {
        const char *name;
        int turning;   // ordered a new course, first
        const char *course;
        int speeding;   // then ordered 5 kn more, there on the first tick
        const char *speed;
        float from, to;   // the turning vessel's courses
    } cases[] = {
        {"the own ship's speed, a target's turn", 1, "300", 0, "15", 270, 300},
        {"a target's speed, the own ship's turn", 0, "90", 1, "17", 45, 90},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        loadOrders();
        order(c.turning, c.course, c.turning == 0 ? "10" : "12");
        order(c.speeding, c.speeding == 0 ? "45" : "270", c.speed);
        for (int t = 1; t <= 12; ++t) {
            tick();
            const float expected = std::min(c.from + 15.0f * static_cast<float>(t), c.to);
            EXPECT_EQ(motion(c.turning).ActualCourse, expected) << "tick " << t;
        }
        EXPECT_EQ(motion(c.speeding).ActualSpeed, motion(c.speeding).IntendedSpeed);
    }
}

TEST_F(VesselPanelTest, TheWindowShowsAndOrdersOnlyTheVesselItIsOpenFor)
{
    loadOrders();
    order(1, "300", "12");   // B turns 15 degrees a tick, there on the second
    struct {
        QString course, speed, txtCourse, turnLeft, turnRight;
        bool turning = true;
    } seen;
    pressVessel(0, [&](frmManeuver &w) {
        // The user types a turn for the own ship while B turns and arrives.
        w.cmdTurnRight->click();
        keypad(w, "20");
        for (int t = 0; t < 3; ++t)
            tick();
        seen = {w.lblCourse->text(),   w.lblSpeed->text(),     w.txtCourse->text(),
                w.txtTurnLeft->text(), w.txtTurnRight->text(), !w.lblTurning->isHidden()};
        w.cmdExecute->click();
    });
    EXPECT_EQ(motion(1).ActualCourse, 300.0f);
    EXPECT_EQ(seen.course, QStringLiteral("045"));
    EXPECT_EQ(seen.speed, QStringLiteral("10.0"));
    EXPECT_EQ(seen.txtCourse, QStringLiteral("045"));
    EXPECT_EQ(seen.turnLeft, QStringLiteral("0"));
    EXPECT_EQ(seen.turnRight, QStringLiteral("20"));
    EXPECT_FALSE(seen.turning);
    // Do it ordered the own ship what was typed for it, B keeps its own order.
    EXPECT_EQ(motion(0).IntendedCourse, 65);
    EXPECT_EQ(motion(1).IntendedCourse, 300);

    // The own ship speeding up: B's window opens without the own ship's sign.
    order(0, "65", "25");
    tick();
    ASSERT_EQ(motion(0).ActualSpeed, 15.0f);
    bool speeding = true, turning = true;
    pressVessel(1, [&](frmManeuver &w) {
        speeding = !w.lblSpeeding->isHidden();
        turning = !w.lblTurning->isHidden();
        w.cmdManeuverClose->click();
    });
    EXPECT_FALSE(speeding);
    EXPECT_FALSE(turning);
}

TEST_F(VesselPanelTest, CPADataOfATargetPresentAndFinal)
{
    radar().optCPA->click();
    EXPECT_FALSE(radar().cmdVessel[0]->isEnabled());   // none for the own ship
    motion(1).IntendedCourse = 200;
    motion(1).IntendedSpeed = 5;

    struct Panel {
        QString title, heading, index, course, speed, yourCourse, yourSpeed, cpa, bcpa, srm, drm, mcpa;
        bool cpaPanel = false;
        QVariant help;
        QWidget *focus = nullptr;
    };
    const auto read = [](frmManeuver &w) {
        return Panel{w.windowTitle(),
                     w.lblCPAtitle->text(),
                     w.lblIndex->text(),
                     w.lblTargetCourse->text(),
                     w.lblTargetSpeed->text(),
                     w.lblYourCourse->text(),
                     w.lblYourSpeed->text(),
                     w.lblCPA->text(),
                     w.lblBCPA->text(),
                     w.lblSRM->text(),
                     w.lblDRM->text(),
                     w.lblTCPA->text(),
                     !w.maneuverPanelInFront(),
                     w.property("HelpContextID"),
                     w.focusWidget()};
    };
    Panel present, final;
    pressVessel(1, [&](frmManeuver &w) {
        present = read(w);
        w.optFinalData->click();
        final = read(w);
        w.optPresentData->click();
        w.cmdCPAClose->click();
    });
    EXPECT_EQ(present.title, QStringLiteral("CPA Data"));
    EXPECT_TRUE(present.cpaPanel);
    EXPECT_EQ(present.heading, QStringLiteral("CPA data for target vessel B"));
    EXPECT_EQ(present.index, QStringLiteral(" 1"));
    EXPECT_EQ(present.help.toInt(), 32062);
    EXPECT_EQ(present.focus, maneuver().cmdCPAClose);
    // Plotted by hand: own 000 at 10 kn, B 6 nm on 045 steering 120 at 15 kn. Relative motion
    // 143.4 at 21.8 kn; it passes 5.94 nm off on 053.4 in 2.4 minutes.
    EXPECT_EQ(present.course, QStringLiteral("120"));
    EXPECT_EQ(present.speed, QStringLiteral("15.0 kt."));
    EXPECT_EQ(present.yourCourse, QStringLiteral("000"));
    EXPECT_EQ(present.yourSpeed, QStringLiteral("10.0 kt."));
    EXPECT_EQ(present.cpa, QStringLiteral("5.94 nm."));
    EXPECT_EQ(present.bcpa, QStringLiteral("053"));
    EXPECT_EQ(present.srm, QStringLiteral("21.8 kt."));
    EXPECT_EQ(present.drm, QStringLiteral("143"));
    EXPECT_EQ(present.mcpa, QStringLiteral("2.4 min."));
    // With B's orders, 200 at 5 kn: relative motion 186.6 at 14.8 kn, 3.72 nm off on 096.6
    // in 19.1 minutes.
    EXPECT_EQ(final.course, QStringLiteral("200"));
    EXPECT_EQ(final.speed, QStringLiteral("5.0 kt."));
    EXPECT_EQ(final.cpa, QStringLiteral("3.72 nm."));
    EXPECT_EQ(final.bcpa, QStringLiteral("097"));
    EXPECT_EQ(final.srm, QStringLiteral("14.8 kt."));
    EXPECT_EQ(final.drm, QStringLiteral("187"));
    EXPECT_EQ(final.mcpa, QStringLiteral("19.1 min."));
    EXPECT_EQ(radar().lneVessel[1]->borderColour(), Green);

    // Back to manoeuvring: the own ship's button works again and the manoeuvre panel opens.
    radar().optManeuver->click();
    EXPECT_TRUE(radar().cmdVessel[0]->isEnabled());
    bool maneuverPanel = false;
    pressVessel(1, [&](frmManeuver &w) { maneuverPanel = w.maneuverPanelInFront(); });
    EXPECT_TRUE(maneuverPanel);
}

// This program's own patterns, which differ from the land simulator's below one: the own ship
// stopped heading 000, C just abaft its beam (0.005 nm south, 0.2 nm east) drifting south at
// 0.6 kn. Plotted by hand: relative motion 180 at 0.6 kn; C was abeam 0.20 nm off on 090
// 0.005 / 0.6 h = half a minute ago.
TEST_F(VesselPanelTest, CPADataBelowOneInThisProgramsPatterns)
{
    motion(0).ActualSpeed = 0;
    motion(2).ActualCourse = 180;
    motion(2).ActualSpeed = 0.6f;
    VesselPositions[2] = {VesselPositions[0].Lat - 0.005, VesselPositions[0].Lon + 0.2};
    radar().optCPA->click();
    QStringList texts;
    pressVessel(2, [&](frmManeuver &w) {
        texts = {w.lblTargetCourse->text(), w.lblTargetSpeed->text(), w.lblYourCourse->text(),
                 w.lblYourSpeed->text(),    w.lblCPA->text(),         w.lblBCPA->text(),
                 w.lblSRM->text(),          w.lblDRM->text(),         w.lblTCPA->text()};
        w.cmdCPAClose->click();
    });
    EXPECT_EQ(texts, (QStringList{"180", ".6 kt.", "000", ".0 kt.", "0.20 nm.", "090", ".6 kt.", "180", "-.5 min."}));
}

// Angles a hair below 360 are shown 000: B steering 359.7 seen from a stopped own ship runs
// 359.7 relative; aboard B the readout gives its course 000 too.
TEST_F(VesselPanelTest, AnglesThatRoundTo360AreShownAs000)
{
    motion(0).ActualSpeed = 0;
    motion(1).ActualCourse = 359.7f;
    radar().optCPA->click();
    QString course, drm;
    pressVessel(1, [&](frmManeuver &w) {
        course = w.lblTargetCourse->text();
        drm = w.lblDRM->text();
        w.cmdCPAClose->click();
    });
    EXPECT_EQ(course, QStringLiteral("000"));
    EXPECT_EQ(drm, QStringLiteral("000"));

    radar().optJumpTo->click();
    radar().cmdVessel[1]->click();
    EXPECT_EQ(radar().lblVesselData->text(), QStringLiteral("Speed = 15.0 kt\r\nCourse = 000 T"));
}

TEST_F(VesselPanelTest, JumpingAboardSwapsTheEchoLinesMenusAndColours)
{
    frmTrueView &tv = frmTrueView::instance();
    tick();
    ASSERT_TRUE(radar().lneVessel[1]->isVisible());
    ASSERT_FALSE(radar().lneVessel[0]->isVisible());   // the own ship has no echo

    radar().optJumpTo->click();
    radar().cmdVessel[1]->click();
    EXPECT_TRUE(responder.modalWindows().empty());
    EXPECT_EQ(OwnVesselIndex, 1);
    EXPECT_TRUE(radar().lneVessel[0]->isVisible());
    EXPECT_FALSE(radar().lneVessel[1]->isVisible());
    EXPECT_FALSE(mdi().mnuJumptoVessel[1]->isEnabled());
    EXPECT_FALSE(mdi().mnuCPAVessel[1]->isEnabled());
    EXPECT_TRUE(mdi().mnuJumptoVessel[0]->isEnabled());
    EXPECT_TRUE(mdi().mnuCPAVessel[0]->isEnabled());
    EXPECT_EQ(tv.lblVessel[1]->foreColour(), Red);
    EXPECT_EQ(tv.lblVessel[0]->foreColour(), Green);
    EXPECT_EQ(buttonColour(1), Blue);
    EXPECT_EQ(buttonColour(0), Black);
    EXPECT_EQ(radar().lblVesselData->text(), QStringLiteral("Speed = 15.0 kt\r\nCourse = 120 T"));
    // The scope round the new own ship.
    EXPECT_NEAR(radar().picRadarCRT->scaleLeft(), position(1).Lon - RadarRange, 1e-9);
    EXPECT_NEAR(tv.picTrueCRT->scaleLeft() + tv.picTrueCRT->scaleWidth() / 2, position(1).Lon, 1e-9);

    // The next ticks keep it so: A is a target 6 nm off, B has no echo.
    tick();
    EXPECT_TRUE(radar().lneVessel[0]->isVisible());
    EXPECT_FALSE(radar().lneVessel[1]->isVisible());

    // And back again, by the menu.
    mdi().mnuJumptoVessel[0]->trigger();
    EXPECT_TRUE(radar().optJumpTo->isChecked());
    EXPECT_EQ(OwnVesselIndex, 0);
    EXPECT_FALSE(radar().lneVessel[0]->isVisible());
    EXPECT_TRUE(radar().lneVessel[1]->isVisible());
    EXPECT_EQ(buttonColour(0), Blue);
    EXPECT_EQ(buttonColour(1), Black);
}

TEST_F(VesselPanelTest, TheTrueViewIsGivenItsFormerOwnerWhileTheWindowIsOpen)
{
    frmTrueView &tv = frmTrueView::instance();
    ShowTrueView();
    ASSERT_TRUE(tv.isVisible());
    ASSERT_EQ(tv.parentWidget(), &mdi());
    ASSERT_EQ(TrueViewOwner, nullptr);

    QWidget *ownerWhileOpen = &mdi();
    bool shownWhileOpen = false;
    pressVessel(2, [&](frmManeuver &) {
        ownerWhileOpen = tv.parentWidget();
        shownWhileOpen = tv.isVisible();
    });
    EXPECT_EQ(ownerWhileOpen, nullptr);
    EXPECT_TRUE(shownWhileOpen);
    // Closed: the main window owns it again, the former owner kept for next time.
    EXPECT_EQ(tv.parentWidget(), &mdi());
    EXPECT_EQ(TrueViewOwner, nullptr);
    EXPECT_TRUE(tv.isVisible());

    // Hidden, it is its own window again.
    ShowTrueView();
    EXPECT_FALSE(tv.isVisible());
    EXPECT_EQ(tv.parentWidget(), nullptr);
}

TEST_F(VesselPanelTest, MenuItemsSelectTheOptionAndPressTheButton)
{
    radar().optJumpTo->click();
    QString opened;
    responder.onModal([&](QWidget &) { opened = maneuver().lblVessel->text(); });
    mdi().mnuManeuverVessel[2]->trigger();
    EXPECT_TRUE(radar().optManeuver->isChecked());
    EXPECT_EQ(opened, QStringLiteral("Maneuver target vessel C"));
    EXPECT_EQ(OwnVesselIndex, 0);

    responder.onModal([&](QWidget &) { opened = maneuver().lblCPAtitle->text(); });
    mdi().mnuCPAVessel[1]->trigger();
    EXPECT_TRUE(radar().optCPA->isChecked());
    EXPECT_FALSE(radar().cmdVessel[0]->isEnabled());
    EXPECT_EQ(opened, QStringLiteral("CPA data for target vessel B"));

    // Vessels the exercise has not got have no items.
    EXPECT_FALSE(mdi().mnuManeuverVessel[3]->isEnabled());
    EXPECT_FALSE(mdi().mnuCPAVessel[5]->isEnabled());
    EXPECT_FALSE(mdi().mnuJumptoVessel[4]->isEnabled());
}
