// The main window's vessel buttons and their options: the manoeuvre window filled for the
// vessel, the paused-time accounting, the run loop waiting under a modal window, Jump To, the
// own ship's steering window and the EBL/VRM mode options. The run loop runs on the test clock.
#include "LandFixture.h"
#include "support/widgets/ScreenPixels.h"

#include "shoalmark/model/ChartLegend.h"
#include "shoalmark/frmVesselControls.h"

#include "common/widgets/frmManeuver.h"

#include "platform/Colour.h"
#include "platform/EventPump.h"
#include "platform/Format.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace modShoalmarkLand;
using chartlegend::VesselRed;
using platform::MsgIcon;

namespace {

// A own ship, B medium, C small, D large, E of no known size; all on open water of the fixture
// chart.
constexpr char Scenario[] = "DESCRIPTION Vessel buttons\r\n"
                            "CHART spine.gif,0,2,2\r\n"
                            "VESSEL 1,1,0,10,M\r\n"
                            "VESSEL 1.2,1.7,350,12.5,M\r\n"
                            "VESSEL 0.5,1.5,10,5,S\r\n"
                            "VESSEL 0.5,0.5,180,0.25,L\r\n"
                            "VESSEL 1.5,0.5,45,3,X\r\n"
                            "RANGES 0.25,24,0.75\r\n";

constexpr double MsPerDay = 86400000.0;
constexpr std::int64_t PassMs = 3060;

class VesselButtonsTest : public landtest::LandFixture {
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

    // The colour a button is painted with, beside its caption.
    static QRgb faceColour(QPushButton *button)
    {
        const QImage image = button->grab().toImage();
        return image.pixel(4, image.height() / 2);
    }
    static bool bold(QPushButton *button) { return button->font().bold(); }
};

}   // namespace

TEST_F(VesselButtonsTest, ManeuverButtonFillsTheWindowForTheVessel)
{
    const struct {
        int index;
        const char *vessel, *course, *speed, *type;
    } cases[] = {
        {1, "Maneuver your vessel A", "000", "10.0", "Type: Medium"},
        {2, "Maneuver target vessel B", "350", "12.5", "Type: Medium"},
        {3, "Maneuver target vessel C", "010", "5.0", "Type: Small (fast manuevers)"},
        {4, "Maneuver target vessel D", "180", "0.3", "Type: Large (slow maneuvers)"},
        {5, "Maneuver target vessel E", "045", "3.0", "Type: "},
    };
    for (const auto &c : cases) {
        QStringList seen;
        responder.onModal([&](QWidget &window) {
            auto &m = static_cast<frmManeuver &>(window);
            seen << m.windowTitle() << m.lblIndex->text() << m.lblVessel->text() << m.lblCourse->text()
                 << m.txtCourse->text() << m.lblSpeed->text() << m.txtSpeed->text() << m.lblType->text()
                 << (m.maneuverPanelInFront() ? QStringLiteral("manoeuvre panel") : QStringLiteral("CPA panel"));
        });
        frmManeuver::instance().showCPADataPanel();
        radar().cmdVessel[c.index]->click();
        const QStringList expected{QStringLiteral("Maneuver"),       QLatin1Char(' ') + QString::number(c.index),
                                   QString::fromLatin1(c.vessel),    QString::fromLatin1(c.course),
                                   QString::fromLatin1(c.course),    QString::fromLatin1(c.speed),
                                   QString::fromLatin1(c.speed),     QString::fromLatin1(c.type),
                                   QStringLiteral("manoeuvre panel")};
        EXPECT_EQ(seen, expected) << c.index;
        EXPECT_EQ(radar().focusWidget(), radar().picScreen) << c.index;
    }
    EXPECT_EQ(responder.modalWindows().size(), 5);
}

TEST_F(VesselButtonsTest, TimeInTheManeuverWindowCountsAsPaused)
{
    responder.onModal([&](QWidget &) { clock.advance(20000); });
    radar().cmdVessel[2]->click();
    EXPECT_NEAR(PausedTotal, 20000 / MsPerDay, 1e-9);
    responder.onModal([&](QWidget &) { clock.advance(5000); });
    radar().cmdVessel[3]->click();
    EXPECT_NEAR(PausedTotal, 25000 / MsPerDay, 1e-9);
}

// A vessel button pressed while the beam turns opens its modal window inside a yield of the
// sweep. The window's own event loop runs in the button's handler, so the revolution stands
// where it was until the window closes and then goes on; no second loop or sweep starts.
TEST_F(VesselButtonsTest, ModalWindowHoldsTheRunningPassAndStartsNoSecondSweep)
{
    frmRadarLand &w = radar();
    const std::int64_t t0 = clock.tickCount();
    double clockWhileOpen = -1, clockAfterWaiting = -1;
    float bWhileOpen = -1, bAfterWaiting = -1;
    QImage screenWhileOpen, screenAfterWaiting;
    responder.onModal([&](QWidget &window) {
        auto &m = static_cast<frmManeuver &>(window);
        clockWhileOpen = ScenarioClock;
        bWhileOpen = Vessels(2).Lat();
        screenWhileOpen = w.picScreen->seenImage();
        // Thirty seconds with the window open, the events of the main window handled meanwhile.
        clock.advance(30000);
        platform::yieldNow();
        clockAfterWaiting = ScenarioClock;
        bAfterWaiting = Vessels(2).Lat();
        screenAfterWaiting = w.picScreen->seenImage();
        m.txtCourse->setText(QStringLiteral("020"));
        m.cmdExecute->click();
    });
    clock.at(t0 + 1000, [&] { w.cmdVessel[2]->click(); });   // a third of the way round
    clock.at(t0 + 30000 + 2 * PassMs - 500, [] { Paused = true; });
    RunSimulation();

    ASSERT_EQ(responder.modalWindows().size(), 1);
    // The loop waited: no pass ended and the beam painted nothing while the window was open.
    EXPECT_EQ(clockWhileOpen, 0.5);
    EXPECT_EQ(clockAfterWaiting, 0.5);
    EXPECT_EQ(bAfterWaiting, bWhileOpen);
    EXPECT_TRUE(screenAfterWaiting == screenWhileOpen);
    EXPECT_NEAR(PausedTotal, 30000 / MsPerDay, 1e-9);
    // Then the interrupted pass went round to its end at once; it counts the second before the
    // window opened, not the 30 s the window held it. One whole pass followed before the pause.
    // A second loop started from the handler would have left the interrupted pass unfinished and
    // counted only its own passes.
    EXPECT_NEAR(ScenarioClock, 0.5 + (1000 + PassMs) / MsPerDay, 1e-10);
    EXPECT_EQ(w.lblClock->text(), QStringLiteral("12:00:04"));
    EXPECT_EQ(Vessels(2).IntendedCourse(), 20);
    EXPECT_FLOAT_EQ(Vessels(2).ActualCourse(), 20.0f);   // 350 to 005, then 020
}

TEST_F(VesselButtonsTest, CPAOptionDisablesTheOwnShipsButtonAndTheOthersEnableIt)
{
    frmRadarLand &w = radar();
    ASSERT_TRUE(w.cmdVessel[1]->isEnabled());
    w.optCPAInfo->click();
    EXPECT_FALSE(w.cmdVessel[1]->isEnabled());
    EXPECT_TRUE(w.cmdVessel[2]->isEnabled());
    w.optManeuver->click();
    EXPECT_TRUE(w.cmdVessel[1]->isEnabled());
    w.optCPAInfo->click();
    w.optJumpTo->click();
    EXPECT_TRUE(w.cmdVessel[1]->isEnabled());
    // After a jump the own ship's button is another one.
    w.cmdVessel[3]->click();
    w.optCPAInfo->click();
    EXPECT_FALSE(w.cmdVessel[3]->isEnabled());
    EXPECT_TRUE(w.cmdVessel[1]->isEnabled());
}

TEST_F(VesselButtonsTest, JumpToTheOwnShipIsRefusedAndChangesNothing)
{
    frmRadarLand &w = radar();
    w.optJumpTo->click();
    w.cmdChangeMode->setFocus();
    const QImage chart = w.picChart->seenImage();
    w.cmdVessel[1]->click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Can't jump to own vessel"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Tessaran"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_EQ(OwnVesselIndex, 1);
    EXPECT_EQ(OwnVessel, &Vessels(1));
    EXPECT_TRUE(bold(w.cmdVessel[1]));
    EXPECT_TRUE(w.picChart->seenImage() == chart);
    EXPECT_EQ(w.focusWidget(), w.cmdChangeMode);
}

TEST_F(VesselButtonsTest, JumpToMakesTheVesselTheOwnShipAndTheRadarFollowsOnTheNextPass)
{
    frmRadarLand &w = radar();
    // The own ship's button is painted in its blue, the others in the plain button face.
    const QRgb face = faceColour(w.cmdVessel[2]);
    const QRgb ownFace = faceColour(w.cmdVessel[1]);
    ASSERT_NE(ownFace, face);
    ASSERT_GT(qBlue(ownFace), qRed(ownFace) + 60);
    ASSERT_TRUE(bold(w.cmdVessel[1]));
    ASSERT_FALSE(bold(w.cmdVessel[3]));
    // C is painted into the chart as a target.
    const QPointF c(Vessels(3).Lon(), Vessels(3).Lat());
    ASSERT_TRUE(testsupport::SeenPicture(*w.picChart).near(c, VesselRed, 0));

    w.optJumpTo->click();
    w.cmdVessel[3]->click();
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(OwnVesselIndex, 3);
    EXPECT_EQ(OwnVessel, &Vessels(3));
    EXPECT_FALSE(bold(w.cmdVessel[1]));
    EXPECT_EQ(faceColour(w.cmdVessel[1]), face);
    EXPECT_TRUE(bold(w.cmdVessel[3]));
    EXPECT_EQ(faceColour(w.cmdVessel[3]), ownFace);
    EXPECT_EQ(w.focusWidget(), w.picScreen);
    // The steering window steers the new own ship.
    const frmVesselControls &controls = frmVesselControls::instance();
    EXPECT_EQ(controls.lblCourse->text(), QStringLiteral("010"));
    EXPECT_EQ(controls.lblSpeed->text(), QStringLiteral("5.0 kt"));
    // The chart is cleared of its run-time drawing: the new own ship is no echo any more.
    EXPECT_FALSE(testsupport::SeenPicture(*w.picChart).near(c, VesselRed, 2));

    const std::int64_t t0 = clock.tickCount();
    clock.at(t0 + PassMs + 100, [] { Paused = true; });
    RunSimulation();
    const double r = CurrentRange->fRange;
    EXPECT_NEAR(w.picScreen->scaleLeft(), Vessels(3).Lon() - 1.05 * r, 1e-5);
    EXPECT_NEAR(w.picScreen->scaleTop(), Vessels(3).Lat() + 1.05 * r, 1e-5);
    // The old own ship is a target now, painted into the chart; the new one is not.
    EXPECT_TRUE(testsupport::SeenPicture(*w.picChart).near(QPointF(Vessels(1).Lon(), Vessels(1).Lat()), VesselRed, 0));
    EXPECT_FALSE(testsupport::SeenPicture(*w.picChart).near(QPointF(Vessels(3).Lon(), Vessels(3).Lat()), VesselRed, 2));
}

TEST_F(VesselButtonsTest, SteeringButtonsStepFromTheirOwnOrdersWithinTheLimits)
{
    frmVesselControls &v = frmVesselControls::instance();
    struct Case {
        const char *name;
        std::int16_t course;
        float speed;
        QPushButton *frmVesselControls::*button;
        int presses;
        const char *courseShown, *speedShown;
    };
    const Case cases[] = {
        {"+1 kt from 97.5 stops at 98.5", 0, 97.5f, &frmVesselControls::cmdSpeedPlus1, 3, "000", "98.5 kt"},
        {"+5 kt from 94.9 gives 99.9", 0, 94.9f, &frmVesselControls::cmdSpeedPlus5, 2, "000", "99.9 kt"},
        {"+5 kt from 95 does nothing", 0, 95.0f, &frmVesselControls::cmdSpeedPlus5, 1, "000", "95.0 kt"},
        {"-5 kt from 3 gives 0", 0, 3.0f, &frmVesselControls::cmdSpeedMinus5, 1, "000", "0.0 kt"},
        {"-1 kt from 0.5 gives 0", 0, 0.5f, &frmVesselControls::cmdSpeedMinus1, 1, "000", "0.0 kt"},
        {"-1 kt from 10 gives 9", 0, 10.0f, &frmVesselControls::cmdSpeedMinus1, 1, "000", "9.0 kt"},
        {"-1 at 000 gives 359", 0, 5.0f, &frmVesselControls::cmdCourseMinus1, 1, "359", "5.0 kt"},
        {"-10 at 005 gives 355", 5, 5.0f, &frmVesselControls::cmdCourseMinus10, 1, "355", "5.0 kt"},
        {"+10 at 355 gives 005", 355, 5.0f, &frmVesselControls::cmdCoursePlus10, 1, "005", "5.0 kt"},
        {"+1 at 359 gives 000", 359, 5.0f, &frmVesselControls::cmdCoursePlus1, 1, "000", "5.0 kt"},
    };
    for (const Case &c : cases) {
        std::int16_t course = c.course;
        OwnVessel->SetCourse(course, false);
        OwnVessel->SetSpeed(c.speed);
        v.SetVessel(c.course, c.speed);
        for (int i = 0; i < c.presses; ++i)
            (v.*c.button)->click();
        EXPECT_EQ(v.lblCourse->text(), QString::fromLatin1(c.courseShown)) << c.name;
        EXPECT_EQ(v.lblSpeed->text(), QString::fromLatin1(c.speedShown)) << c.name;
        // The own ship is ordered what the window shows (it turns and changes speed step by step).
        EXPECT_EQ(platform::formatNumber(OwnVessel->IntendedCourse(), QStringLiteral("000")) + QLatin1Char(' ')
                      + platform::formatNumber(OwnVessel->IntendedSpeed(), QStringLiteral("0.0"))
                      + QStringLiteral(" kt"),
                  v.lblCourse->text() + QLatin1Char(' ') + v.lblSpeed->text())
            << c.name;
        EXPECT_FLOAT_EQ(OwnVessel->ActualSpeed(), 10.0f) << c.name;
    }
    // A course order turns the short way.
    v.SetVessel(0, 10.0f);
    v.cmdCourseMinus10->click();
    EXPECT_EQ(OwnVessel->IntendedCourse(), 350);
    EXPECT_EQ(OwnVessel->TurnDir(), -1);
}

TEST_F(VesselButtonsTest, VesselControlsMenuShowsTheWindowOwnedByTheMainWindow)
{
    frmRadarLand &w = radar();
    frmVesselControls &v = frmVesselControls::instance();
    v.hide();
    w.mnuVesselControls->trigger();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.parentWidget(), &w);
    EXPECT_TRUE(v.isWindow());
    const QPoint at = v.pos();
    v.move(at + QPoint(7, 0));
    w.mnuVesselControls->trigger();   // visible: nothing happens
    EXPECT_EQ(v.pos(), at + QPoint(7, 0));
    EXPECT_TRUE(v.isVisible());
}

TEST_F(VesselButtonsTest, CursorAndKeysOptionsBringTheirPanelToTheFront)
{
    frmRadarLand &w = radar();
    auto inFront = [&] {
        const QPoint middle = w.pnlKeysMode->geometry().center();
        QWidget *top = w.fraEBLVRM->childAt(middle);
        while (top && top != w.pnlKeysMode && top != w.pnlCursorMode)
            top = top->parentWidget();
        return top;
    };
    ASSERT_EQ(inFront(), w.pnlKeysMode);
    w.optCursorMode->click();
    EXPECT_EQ(inFront(), w.pnlCursorMode);
    w.optKeysMode->click();
    EXPECT_EQ(inFront(), w.pnlKeysMode);
}

// A scenario loaded after a jump marks vessel 1 alone as the own ship, and one loaded in CPA mode
// keeps the own ship's button disabled as the option does.
TEST_F(VesselButtonsTest, ALoadAfterAJumpOrInCPAModeMarksOnlyTheNewOwnShip)
{
    frmRadarLand &w = radar();
    w.optJumpTo->click();
    w.cmdVessel[3]->click();
    ASSERT_EQ(OwnVesselIndex, 3);
    ASSERT_TRUE(bold(w.cmdVessel[3]));

    LoadScenario();
    EXPECT_EQ(OwnVesselIndex, 1);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(bold(w.cmdVessel[i]), i == 1) << "button " << i;
        EXPECT_EQ(faceColour(w.cmdVessel[i]) == faceColour(w.cmdVessel[1]), i == 1) << "button " << i;
        EXPECT_TRUE(w.cmdVessel[i]->isEnabled()) << "button " << i;
    }

    w.optCPAInfo->click();
    LoadScenario();
    EXPECT_FALSE(w.cmdVessel[1]->isEnabled());
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(w.cmdVessel[i]->isEnabled()) << "button " << i;
}
