// The radar picture on the radar window's small scope, offscreen: its controls where the drawing
// puts them, plot marks through the window's redraws, collisions with their burst and message
// while the tick waits, and the true-motion view with its track, grid and buttons. The picture
// itself, without a window, is tested in model/RadarPictureTest.cpp.
#include "PlotFixture.h"
#include "model/ScopePixels.h"
#include "support/widgets/ScreenPixels.h"

#include "plotwake/frmTrueView.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/widgets/Beep.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace modRadar;
using platform::ColourValue;
using plottest::fromOwn;
using testsupport::SeenPicture;

namespace {

constexpr ColourValue Green = 0x00FF00;
constexpr ColourValue Black = 0x000000;
constexpr ColourValue PlotGrey = 0x808080;
constexpr ColourValue TrackGrey = 0xC0C0C0;
constexpr ColourValue Red = 0x0000FF;

class PlotScopeTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        platform::setBeepHook([this] { ++beeps; });
        initPlot();
        runDefault();
        // A small scope: about 330 pixels across 24 nm. The radar window takes the size of its
        // frame in the main window's workspace, which lays it out once shown.
        QMdiSubWindow *frame = mdi().childFrame(&radar());
        ASSERT_TRUE(frame);
        mdi().show();
        frame->showNormal();
        frame->resize(500, 400);
        if (frame->layout())
            frame->layout()->activate();
        QCoreApplication::sendPostedEvents();
        radar().Form_Resize();
        ASSERT_GT(scope().width(), 250);
        ASSERT_LT(scope().width(), 360);
    }
    void TearDown() override
    {
        platform::setBeepHook({});
        PlotFixture::TearDown();
    }

    static frmTrueView &trueView() { return frmTrueView::instance(); }
    static platform::DrawingSurface &scope() { return *radar().picRadarCRT; }
    static QPointF ownAt() { return {position(0).Lon, position(0).Lat}; }
    static int greyPixels() { return plottest::greyPixels(scope().canvas()); }
    // Puts every target at the own ship's place, moving as it does.
    static void closeUpOnTheOwnShip()
    {
        for (int i = 1; i < VesselCount; ++i) {
            position(i) = position(0);
            motion(i) = motion(0);
        }
    }

    int beeps = 0;
};

}   // namespace

TEST_F(PlotScopeTest, TheWindowsControlsStandWhereTheScopesDrawingPutsThem)
{
    frmRadar &w = radar();
    const double r = 12, top = scope().scaleTop(), left = scope().scaleLeft();
    const double pixel = 2 * r / scope().width();
    // The readouts round the scope, each by its top-left corner.
    const struct {
        const char *name;
        const platform::SurfaceLabel *label;
        double left, top;
    } readouts[] = {
        {"mode", w.lblMode, left + 0.02 * r, top - 0.01 * r},
        {"range", w.lblCRTRange, left + 0.02 * r, top - 0.01 * r - w.lblMode->heightInScale()},
        {"rings", w.lblRR, left + 0.02 * r, top - 0.01 * r - 2 * w.lblMode->heightInScale()},
        {"EBL", w.lblCRTEBL, left + 0.02 * r, top - 2 * r},
        {"VRM", w.lblCRTVRM, left + 0.02 * r, top - 2.1 * r},
        {"plot", w.lblPlot, left + 1.5 * r, top - 0.01 * r},
        {"plot time", w.lblPlotTime, left + 1.5 * r, top - 0.01 * r - w.lblPlot->heightInScale()},
        {"cursor range", w.lblRange, left + 1.5 * r, top - 2 * r},
        {"cursor bearing", w.lblBearing, left + 1.5 * r, top - 2.1 * r},
        {"nav data", w.lblVesselData, left + 0.33 * r, top - 2.07 * r},
    };
    for (const auto &k : readouts) {
        EXPECT_NEAR(k.label->left(), k.left, pixel) << k.name;
        EXPECT_NEAR(k.label->top(), k.top, pixel) << k.name;
    }
    // The bearing figures at the rim's top, right, bottom and left, inside the ticks at the sides.
    const QPointF own = ownAt();
    const platform::SurfaceLabel *f000 = w.lbl000, *f090 = w.lbl090, *f180 = w.lbl180, *f270 = w.lbl270;
    EXPECT_NEAR(f000->left() + f000->widthInScale() / 2, own.x(), pixel);
    EXPECT_NEAR(f000->top() - f000->heightInScale(), own.y() + r, pixel);
    EXPECT_NEAR(f090->left() + f090->widthInScale(), own.x() + 0.92 * r, pixel);
    EXPECT_NEAR(f090->top() - f090->heightInScale() / 2, own.y(), pixel);
    EXPECT_NEAR(f180->left() + f180->widthInScale() / 2, own.x(), pixel);
    EXPECT_NEAR(f180->top(), own.y() - r, pixel);
    EXPECT_NEAR(f270->left(), own.x() - 0.92 * r, pixel);
    EXPECT_NEAR(f270->top() - f270->heightInScale() / 2, own.y(), pixel);

    // The echo lines on the screen at B (6 nm on 045) and C (3 nm on 180), in the echo width,
    // their letters at their echoes and the own ship's on it.
    const SeenPicture shown = SeenPicture::shown(scope());
    EXPECT_TRUE(shown.near(fromOwn(45, 6), Green));
    EXPECT_TRUE(shown.near(fromOwn(180, 3), Green));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(w.lneVessel[i]->isVisible()) << i;
        EXPECT_EQ(w.lneVessel[i]->borderWidth(), EchoWidth) << i;
        EXPECT_NEAR(w.lblVessel[i]->left(), position(i).Lon, pixel) << i;
        EXPECT_NEAR(w.lblVessel[i]->top(), position(i).Lat, pixel) << i;
    }
    EXPECT_EQ(EchoWidth, 2);
    EXPECT_NEAR(w.lblVessel[0]->left(), own.x(), pixel);
    EXPECT_NEAR(w.lblVessel[0]->top(), own.y(), pixel);
}

TEST_F(PlotScopeTest, PlotMarksStayThroughRedrawsThatKeepTheScaleAndGoWithARangeStepOrPlotOff)
{
    // 6-minute plots: one tick of 1.5 minutes moves C's echo off the mark the start left.
    SetPlotFrequency(2);
    const double relE = position(2).Lon - position(0).Lon, relN = position(2).Lat - position(0).Lat;
    tick();
    const QPointF mark(position(0).Lon + relE, position(0).Lat + relN);
    ASSERT_TRUE(SeenPicture(scope()).near(mark, PlotGrey));
    const int marks = greyPixels();

    const struct {
        const char *name;
        std::function<void()> action;
        bool rings;
    } keeping[] = {
        {"rings off", [] { radar().cmdRR->click(); }, false},
        {"rings on from the menu", [] { mdi().mnuRangeRings->trigger(); }, true},
        {"heading line", [] { radar().cmdSHL->click(); }, true},
        {"nav data", [] { radar().cmdNav->click(); }, true},
        {"identify", [] { radar().cmdIdentify->click(); }, true},
        {"bearings COURSE", [] { radar().cmdHeading->click(); }, true},
        {"bearings RELATIVE", [] { radar().cmdHeading->click(); }, true},
        {"bearings COURSE from the menu", [] { mdi().mnuBearingCourse->trigger(); }, true},
        {"bearings RELATIVE from the menu", [] { mdi().mnuBearingRelative->trigger(); }, true},
    };
    for (const auto &k : keeping) {
        k.action();
        const SeenPicture seen(scope());
        EXPECT_EQ(greyPixels(), marks) << k.name;
        EXPECT_TRUE(seen.near(mark, PlotGrey)) << k.name;
        EXPECT_EQ(seen.countAround(fromOwn(200, 2), 0.3, Green) > 0, k.rings) << k.name;
    }

    // A range step paints the plot over; the refresh after it marks every echo at once, though
    // no plot interval has passed.
    ASSERT_LT(TimeSinceLastPlot, PlotIntervalTable[2]);
    radar().cmdRangeDown->click();
    const SeenPicture stepped(scope());
    EXPECT_EQ(stepped.countAround(mark, 0.15, PlotGrey), 0);
    EXPECT_TRUE(stepped.near(QPointF(position(2).Lon, position(2).Lat), PlotGrey));
    EXPECT_TRUE(stepped.near(QPointF(position(1).Lon, position(1).Lat), PlotGrey));

    // Plot off clears the plot.
    radar().cmdPlot->click();
    EXPECT_EQ(greyPixels(), 0);
}

TEST_F(PlotScopeTest, ACollisionBeepsDrawsTheBurstAndAnnouncesItOnceUntilTheTargetDrawsAway)
{
    // Exactly 0.01 nm is no collision.
    position(1) = VesselPosition{0.01, 0};
    RefreshRadarPicture(TargetSteps::Never);
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_EQ(beeps, 0);

    // Inside it: the burst is on the scope while the message is open, then painted over.
    std::optional<SeenPicture> during;
    double clockDuring = 0;
    responder.whileMessageShown = [&](const platform::MessageRequest &) {
        during.emplace(scope());
        // Announced from a redraw, not a tick: a tick falling due meanwhile is dropped too.
        tick();
        clockDuring = SimClock;
    };
    position(1) = VesselPosition{0.005, 0};
    RefreshRadarPicture(TargetSteps::Never);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("COLLISION!"));
    EXPECT_EQ(responder.lastMessage().buttons, platform::MsgButtons::OK);
    EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::None);
    EXPECT_EQ(responder.lastMessage().title, platform::programTitle());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(CollisionFlags[1], -1);
    EXPECT_EQ(clockDuring, 0.5);
    ASSERT_TRUE(during);
    // The first segment of each chain, from the own ship up and out by 0.15 and 0.1 ranges.
    const QPointF right(ownAt().x() + 0.075 * 12, ownAt().y() + 0.05 * 12);
    const QPointF left(ownAt().x() - 0.075 * 12, ownAt().y() + 0.05 * 12);
    EXPECT_TRUE(during->near(right, Green));
    EXPECT_TRUE(during->near(left, Green));
    const SeenPicture after(scope());
    EXPECT_EQ(after.countAround(right, 0.2, Green), 0);
    EXPECT_EQ(after.countAround(left, 0.2, Green), 0);

    // Still within 0.01 nm: no second announcement.
    RefreshRadarPicture(TargetSteps::Never);
    EXPECT_EQ(responder.messages().size(), 1u);
    // Away and back again: announced again.
    position(1) = VesselPosition{0.02, 0};
    RefreshRadarPicture(TargetSteps::Never);
    EXPECT_EQ(CollisionFlags[1], 0);
    position(1) = VesselPosition{0.0, 0.001};
    RefreshRadarPicture(TargetSteps::Never);
    EXPECT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(beeps, 2);
}

TEST_F(PlotScopeTest, TwoCollisionsOnOneTickGiveTwoMessagesAndNoTickRunsWhileOneIsOpen)
{
    closeUpOnTheOwnShip();
    int ticksInside = 0;
    responder.whileMessageShown = [&](const platform::MessageRequest &) {
        const double clockBefore = SimClock;
        const VesselPosition ownBefore = position(0);
        tick();   // falls due while the message is open: dropped
        mdi().tmrSim_Timer();
        ticksInside += SimClock != clockBefore || position(0).Lat != ownBefore.Lat ? 1 : 0;
    };
    const double clockBefore = SimClock;
    tick();
    EXPECT_EQ(SimClock, clockBefore + DaysPerTick);
    ASSERT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(responder.messageTexts(), (QStringList{QStringLiteral("COLLISION!"), QStringLiteral("COLLISION!")}));
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(ticksInside, 0);
    EXPECT_EQ(CollisionFlags[1], -1);
    EXPECT_EQ(CollisionFlags[2], -1);
    // The simulation goes on, the vessels together, without new announcements.
    EXPECT_TRUE(mdi().simEnabled());
    tick();
    EXPECT_EQ(responder.messages().size(), 2u);
    EXPECT_DOUBLE_EQ(SimClock, clockBefore + 2 * DaysPerTick);
}

TEST_F(PlotScopeTest, TheTrueViewShowsTheTracksAtTheMainWindowsCornerWithoutMovingAVessel)
{
    const VesselPosition b0 = position(1);
    ShowTrueView();
    frmTrueView &tv = trueView();
    EXPECT_TRUE(TrueViewShown);
    EXPECT_TRUE(tv.isVisible());
    EXPECT_TRUE(mdi().mnuTrueView->isChecked());
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_EQ(position(1).Lat, b0.Lat);
    EXPECT_EQ(position(1).Lon, b0.Lon);
    EXPECT_EQ(tv.windowTitle(), QStringLiteral("True View"));
    const QRect inner(mdi().mdiArea->mapToGlobal(QPoint(0, 0)), mdi().mdiArea->size());
    EXPECT_EQ(tv.frameGeometry().bottomRight(), inner.bottomRight());
    // North up round the own ship at one scale on both axes: 12 nm to the nearer edges, the top
    // and bottom of this picture wider than high, and more sea to either side.
    const platform::DrawingSurface &plan = *tv.picTrueCRT;
    ASSERT_GT(plan.width(), plan.height());
    EXPECT_NEAR(plan.unitsPerPixelX(), -plan.unitsPerPixelY(), 1e-12);
    EXPECT_DOUBLE_EQ(-plan.scaleHeight(), 24.0);
    EXPECT_DOUBLE_EQ(plan.scaleTop(), position(0).Lat + 12);
    EXPECT_NEAR(plan.scaleLeft() + plan.scaleWidth() / 2, position(0).Lon, 1e-9);

    const VesselPosition c0 = position(2);
    for (int t = 0; t < 3; ++t)
        tick();
    // A target's dot and letter go where it stood before the tick moves it on.
    const VesselPosition c3 = position(2);
    tick();
    const SeenPicture seen(*tv.picTrueCRT);
    EXPECT_TRUE(seen.near(QPointF(c0.Lon, c0.Lat), TrackGrey));
    EXPECT_TRUE(seen.near(QPointF(c3.Lon, c3.Lat), TrackGrey));
    EXPECT_NEAR(tv.lblVessel[2]->left() + tv.lblVessel[2]->widthInScale() / 2, c3.Lon, 1e-6);
    EXPECT_NEAR(tv.lblVessel[2]->top() - tv.lblVessel[2]->heightInScale() / 2, c3.Lat, 1e-6);
    // The own ship has moved before the picture is drawn.
    EXPECT_NEAR(tv.lblVessel[0]->top() - tv.lblVessel[0]->heightInScale() / 2, position(0).Lat, 1e-6);
    // The own ship's letter is red.
    EXPECT_EQ(tv.lblVessel[0]->foreColour(), Red);
    EXPECT_EQ(tv.lblVessel[1]->foreColour(), Green);

    // A refresh of the view (a new radar range) marks the present positions in red over the tracks.
    mdi().mnuRange[6]->trigger();
    EXPECT_TRUE(SeenPicture(*tv.picTrueCRT).near(QPointF(position(1).Lon, position(1).Lat), Red, 0));
    EXPECT_TRUE(SeenPicture(*tv.picTrueCRT).near(QPointF(c0.Lon, c0.Lat), TrackGrey));

    // Shown during a pause, it stays a pause.
    ShowTrueView();
    EXPECT_FALSE(tv.isVisible());
    EXPECT_FALSE(mdi().mnuTrueView->isChecked());
    radar().cmdPause->click();
    radar().cmdTrueView->click();
    EXPECT_TRUE(tv.isVisible());
    EXPECT_FALSE(mdi().simEnabled());
    EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Resume"));
}

TEST_F(PlotScopeTest, TheTrueViewGridCoversThePictureAtTwelveMilesAlsoFarFromTheOrigin)
{
    frmTrueView &tv = trueView();
    ShowTrueView();
    tv.cmdGrid->click();
    EXPECT_TRUE(TrueViewGridOn);
    EXPECT_EQ(tv.windowTitle(), QStringLiteral("True View   Grid= 2 nm."));
    const auto checkGrid = [&](double east, double north) {
        const SeenPicture seen(*tv.picTrueCRT);
        for (double k : {-10.0, -4.0, 2.0, 10.0}) {
            EXPECT_TRUE(seen.near(QPointF(east + 5.3, north + k), PlotGrey, 0)) << "line north " << k;
            EXPECT_TRUE(seen.near(QPointF(east + k, north - 7.7), PlotGrey, 0)) << "line east " << k;
            EXPECT_TRUE(seen.near(QPointF(east + k, north + 11.5), PlotGrey, 0)) << "top, east " << k;
            EXPECT_TRUE(seen.near(QPointF(east + 11.5, north + k), PlotGrey, 0)) << "right, north " << k;
        }
        EXPECT_EQ(seen.at(QPointF(east + 5.3, north + 9)), Black);
        EXPECT_EQ(seen.at(QPointF(east + 5, north + 9)), Black);
        // The sea beside the 24 nm square (this picture is wider than high) has its grid too.
        EXPECT_TRUE(seen.near(QPointF(east + 12.6, north + 2), PlotGrey, 0));
        EXPECT_TRUE(seen.near(QPointF(east - 12, north - 7.7), PlotGrey, 0));
    };
    checkGrid(position(0).Lon, position(0).Lat);

    for (int i = 0; i < VesselCount; ++i)
        position(i) = VesselPosition{position(i).Lat + 1000, position(i).Lon + 1000};
    tv.cmdCenter->click();
    EXPECT_NEAR(tv.picTrueCRT->scaleLeft() + tv.picTrueCRT->scaleWidth() / 2, position(0).Lon, 1e-9);
    checkGrid(position(0).Lon, position(0).Lat);

    // Repeat starts the tracks again and keeps the grid.
    tick();
    const VesselPosition c = position(2);
    tick();
    ASSERT_TRUE(SeenPicture(*tv.picTrueCRT).near(QPointF(c.Lon, c.Lat), TrackGrey));
    const double east = tv.picTrueCRT->scaleLeft() + tv.picTrueCRT->scaleWidth() / 2,
                 north = tv.picTrueCRT->scaleTop() - 12;
    tv.Command1->click();
    const SeenPicture repeated(*tv.picTrueCRT);
    EXPECT_FALSE(repeated.near(QPointF(c.Lon, c.Lat), TrackGrey));
    EXPECT_TRUE(repeated.near(QPointF(east + 5.3, north + 2), PlotGrey, 0));

    tv.cmdGrid->click();
    EXPECT_EQ(tv.windowTitle(), QStringLiteral("True View"));
    EXPECT_EQ(SeenPicture(*tv.picTrueCRT).at(QPointF(position(0).Lon + 5.3, position(0).Lat + 2)), Black);

    // 0.75 nm: lines every 0.25, shown as .25.
    for (int i = 0; i < 4; ++i)
        tv.cmdDecreaseTrueRange->click();
    tv.cmdGrid->click();
    EXPECT_EQ(TrueViewRange, 0.75f);
    EXPECT_EQ(tv.windowTitle(), QStringLiteral("True View   Grid= .25 nm."));
}

TEST_F(PlotScopeTest, TheTrueViewsRangeButtonsStopAtTheTableEndsAndItsCloseOnlyHidesIt)
{
    frmTrueView &tv = trueView();
    ShowTrueView();
    for (int i = 0; i < 9; ++i)
        tv.cmdDecreaseTrueRange->click();
    EXPECT_EQ(TrueViewRangeIndex, 0);
    EXPECT_EQ(TrueViewRange, 0.125f);
    EXPECT_DOUBLE_EQ(-tv.picTrueCRT->scaleHeight(), 0.25);
    for (int i = 0; i < 12; ++i)
        tv.cmdIncreaseTrueRange->click();
    EXPECT_EQ(TrueViewRangeIndex, 9);
    EXPECT_EQ(TrueViewRange, 36.0f);
    EXPECT_DOUBLE_EQ(-tv.picTrueCRT->scaleHeight(), 72.0);
    // The radar's range is its own.
    EXPECT_EQ(RadarRange, 12.0f);

    EXPECT_FALSE(tv.close());
    EXPECT_TRUE(frmTrueView::isLoaded());
    EXPECT_FALSE(tv.isVisible());
    EXPECT_FALSE(TrueViewShown);
    EXPECT_FALSE(mdi().mnuTrueView->isChecked());
    radar().cmdTrueView->click();
    EXPECT_TRUE(tv.isVisible());
}

TEST_F(PlotScopeTest, TheTrueViewsRangeButtonsPutTheLettersAtTheirVesselsOnTheNewScaleAtOnce)
{
    frmTrueView &tv = trueView();
    ShowTrueView();
    tick();
    radar().cmdPause->click();   // no tick comes to put them right
    const std::vector<VesselPosition> before(VesselPositions.begin(), VesselPositions.begin() + VesselCount);
    const struct {
        const char *name;
        QPushButton *button;
        float range;
    } steps[] = {
        {"-", tv.cmdDecreaseTrueRange, 6},
        {"- again", tv.cmdDecreaseTrueRange, 3},
        {"+", tv.cmdIncreaseTrueRange, 6},
    };
    for (const auto &step : steps) {
        step.button->click();
        ASSERT_EQ(TrueViewRange, step.range) << step.name;
        for (int i = 0; i < VesselCount; ++i) {
            const platform::SurfaceLabel *l = tv.lblVessel[i];
            EXPECT_NEAR(l->left() + l->widthInScale() / 2, position(i).Lon, 1e-6) << step.name << " " << i;
            EXPECT_NEAR(l->top() - l->heightInScale() / 2, position(i).Lat, 1e-6) << step.name << " " << i;
            EXPECT_EQ(position(i).Lat, before[static_cast<std::size_t>(i)].Lat) << step.name << " " << i;
            EXPECT_EQ(position(i).Lon, before[static_cast<std::size_t>(i)].Lon) << step.name << " " << i;
        }
        EXPECT_FALSE(mdi().simEnabled()) << step.name;
    }
}

TEST_F(PlotScopeTest, TheTrueViewsCentreAndRepeatKeepTheSimulationAsItWas)
{
    frmTrueView &tv = trueView();
    ShowTrueView();
    tick();
    tick();
    const VesselPosition b = position(1);
    tv.cmdCenter->click();
    EXPECT_EQ(position(1).Lat, b.Lat);
    EXPECT_EQ(position(1).Lon, b.Lon);
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_DOUBLE_EQ(tv.picTrueCRT->scaleTop(), position(0).Lat + 12);

    radar().cmdPause->click();
    tv.cmdCenter->click();
    EXPECT_FALSE(mdi().simEnabled());
    tv.Command1->click();   // Repeat
    EXPECT_FALSE(mdi().simEnabled());
    EXPECT_EQ(SimClock, 0.5);
    EXPECT_EQ(position(1).Lat, StartPositions[1].Lat);
    EXPECT_EQ(radar().cmdPause->text(), QStringLiteral("Resume"));
}
