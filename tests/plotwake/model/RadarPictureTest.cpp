// The radar picture drawn with no window at all, on the canvas of a small scope and a stand-in
// for the radar window's controls over it: the disc with its rings, echoes and their plot marks,
// plotting at x30, the letters of the vessels on the scope, and echoes and the heading line
// turned for heads-up.
#include "ScopePixels.h"
#include "ScopeStandIn.h"
#include "support/CanvasPixels.h"

#include "plotwake/model/DemoFile.h"
#include "plotwake/model/PlotMotion.h"
#include "plotwake/model/RadarGlobals.h"
#include "plotwake/model/RadarPicture.h"
#include "plotwake/model/ScopeGlobals.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace modRadar;
using platform::ColourValue;
using plottest::fromOwn;
using plottest::ScopeStandIn;
using testsupport::SeenPicture;

namespace {

constexpr ColourValue Green = 0x00FF00;
constexpr ColourValue Black = 0x000000;
constexpr ColourValue PlotGrey = 0x808080;

// The fixture folder's "Default.dem": own ship 000 at 10 kt; B medium, 120 at 15 kt, 6 nm on
// 045; C small, 270 at 20 kt, 3 nm on 180.
class RadarPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetGlobals();
        modShoalmarkCommon::resetGlobals();
        modShoalmarkCommon::BearingMode = QStringLiteral("RELATIVE");
        DemoStart start =
            DemoStartOf(ReadDemo(QStringLiteral(TEST_FIXTURES_DIR "/plot/"), QStringLiteral("Default.dem")));
        VesselCount = static_cast<std::int16_t>(start.motions.size());
        DimensionVesselTables(VesselCount);
        std::copy(start.motions.begin(), start.motions.end(), VesselMotions.begin());
        std::copy(start.positions.begin(), start.positions.end(), VesselPositions.begin());
        // Running at x30 with plotting on, as the program starts it.
        PlotOn = true;
        // A small scope: about 330 pixels across 24 nm, as a radar window of 500 x 400 has it.
        picture.resize(332, 369);
        SetUpScopePicture(picture);
        redraw(PlotMarks::PaintOver);
        refresh();
    }
    void TearDown() override
    {
        resetGlobals();
        modShoalmarkCommon::resetGlobals();
    }

    // The scope of the globals, as the program draws it, on this canvas and stand-in.
    RadarScope radarScope() { return ScopeOfGlobals(picture, overlays, collisionMessageOpen); }
    static RefreshHooks hooks(bool stepTargets)
    {
        RefreshHooks h;
        if (stepTargets)
            h.stepTarget = [](std::int16_t i) { AdvanceVessel(motion(i), position(i), HoursPerTick); };
        return h;
    }
    // A redraw that moves nothing.
    void refresh()
    {
        RadarScope scope = radarScope();
        RefreshRadarPicture(scope, nullptr, hooks(false));
    }
    void redraw(PlotMarks marks)
    {
        RadarScope scope = radarScope();
        DrawRadarScreen(scope, position(0), marks);
    }
    // The picture at a range of the table, as a range change draws it.
    void setRange(int index)
    {
        RangeIndex = static_cast<std::int16_t>(index);
        RadarRange = RangeTable[static_cast<std::size_t>(index)];
        redraw(PlotMarks::PaintOver);
        refresh();
    }
    // A tick as the picture sees it: the letters hidden, the own ship a tick on, the plot clock
    // run on, the picture refreshed with every target a tick on, and the plot clock started
    // again when a mark fell due. The program's tick adds the orders, the sea and the readouts.
    void tick()
    {
        ShowVesselLabels(overlays, VesselCount, OwnVesselIndex, false);
        const VesselPosition ownAtLastTick = position(0);
        AdvanceVessel(motion(0), position(0), HoursPerTick);
        if (PlotOn)
            TimeSinceLastPlot += DaysPerTick;
        RadarScope scope = radarScope();
        RefreshRadarPicture(scope, nullptr, hooks(true), ownAtLastTick);
        if (PlotOn && TimeSinceLastPlot >= PlotIntervalTable[static_cast<std::size_t>(PlotFrequencyIndex)])
            TimeSinceLastPlot = 0;
    }

    platform::Canvas &scope() { return picture; }
    // What the radar window shows: the picture with the echo and heading lines over it.
    SeenPicture shown() { return SeenPicture(picture, overlays.shownImage()); }
    static VesselMotion &motion(int i) { return VesselMotions.at(static_cast<std::size_t>(i)); }
    static VesselPosition &position(int i) { return VesselPositions.at(static_cast<std::size_t>(i)); }
    int greyPixels() { return plottest::greyPixels(picture); }

    platform::Canvas picture;
    ScopeStandIn overlays{picture};
    bool collisionMessageOpen = false;
};

}   // namespace

TEST_F(RadarPictureTest, TheScopeIsABlackDiscWithGreenRingsAtTheirSpacingAndARim)
{
    const SeenPicture seen(scope());
    // Bearing 200 lies clear of the heading line, the EBL and the echoes.
    for (double r : {2.0, 4.0, 6.0, 8.0, 10.0})
        EXPECT_TRUE(seen.near(fromOwn(200, r), Green)) << r << " nm";
    EXPECT_TRUE(seen.near(fromOwn(200, 12), Green));
    for (double r : {1.0, 3.0, 5.0, 7.0, 9.0, 11.0}) {
        EXPECT_EQ(seen.at(fromOwn(200, r)), Black) << r << " nm";
        EXPECT_GT(seen.fractionAround(fromOwn(200, r), 0.4, Black), 0.95) << r << " nm";
    }

    // 0.75 nm: rings every 0.25, two of them.
    setRange(3);
    const SeenPicture small(scope());
    EXPECT_TRUE(small.near(fromOwn(200, 0.25), Green));
    EXPECT_TRUE(small.near(fromOwn(200, 0.5), Green));
    EXPECT_EQ(small.at(fromOwn(200, 0.375)), Black);
    EXPECT_EQ(small.at(fromOwn(200, 0.625)), Black);
    EXPECT_EQ(overlays.label(ScopeLabel::RR).text, QStringLiteral("RR  .25"));

    // Rings off: only the rim and the scale stay.
    RangeRingsOn = false;
    redraw(PlotMarks::Keep);
    EXPECT_EQ(SeenPicture(scope()).at(fromOwn(200, 0.25)), Black);
}

TEST_F(RadarPictureTest, EchoesShowWhereTheirBearingAndRangePutThemAndLeaveGreyPlotMarks)
{
    // B is 6 nm on 045 of the own ship: its echo over its first plot mark.
    const QPointF b0 = fromOwn(45, 6);
    EXPECT_TRUE(shown().near(b0, Green));
    EXPECT_TRUE(SeenPicture(scope()).near(b0, PlotGrey));

    // One tick at 6-minute plots: the echo moves on, the mark stays where B was relative to the
    // own ship.
    PlotFrequencyIndex = 2;
    const double relE = position(1).Lon - position(0).Lon, relN = position(1).Lat - position(0).Lat;
    tick();
    const QPointF oldPlace(position(0).Lon + relE, position(0).Lat + relN);
    const QPointF newPlace(position(1).Lon, position(1).Lat);   // heads-up on 000: not turned
    const SeenPicture seen(scope());
    const SeenPicture shownNow = shown();
    EXPECT_TRUE(seen.near(oldPlace, PlotGrey));
    EXPECT_TRUE(shownNow.near(oldPlace, PlotGrey));
    EXPECT_TRUE(shownNow.near(newPlace, Green));
    EXPECT_EQ(seen.countAround(newPlace, 0.1, PlotGrey), 0);
    EXPECT_EQ(shownNow.countAround(oldPlace, 0.1, Green), 0);
    // Echo width 2 at 12 nm, both in the echo lines and in the marks.
    EXPECT_EQ(overlays.echo(1).width, 2);
    EXPECT_EQ(scope().drawWidth(), 2);
}

TEST_F(RadarPictureTest, ContinuousPlottingAtX30LeavesAMarkEveryTick)
{
    ASSERT_EQ(PlotFrequencyIndex, 0);
    ASSERT_EQ(TimeFactor, 30);
    int before = greyPixels();
    for (int t = 1; t <= 4; ++t) {
        tick();
        const int now = greyPixels();
        EXPECT_GT(now, before) << "tick " << t;
        before = now;
    }
}

TEST_F(RadarPictureTest, ATargetAtTheRangeIsHiddenAndOneJustInsideIsShown)
{
    position(1) = VesselPosition{12, 0};   // exactly the range, dead ahead
    refresh();
    EXPECT_FALSE(overlays.echo(1).shown);
    EXPECT_FALSE(overlays.letter(1).shown);
    position(1) = VesselPosition{11.99, 0};
    refresh();
    EXPECT_TRUE(overlays.echo(1).shown);
    // Identify shows the letters of the vessels on the scope, the own ship's with them.
    ShowVesselLabels(overlays, VesselCount, OwnVesselIndex, true);
    EXPECT_TRUE(overlays.letter(1).shown);
    EXPECT_TRUE(overlays.letter(0).shown);
    EXPECT_NEAR(overlays.letter(1).top, 11.99, 0.05);
    // ... until the next tick.
    tick();
    EXPECT_FALSE(overlays.letter(1).shown);
}

TEST_F(RadarPictureTest, EchoesLieAcrossTheLineOfSightAtTheTargetTurnedForHeadsUp)
{
    // B: medium, 6 nm on 045. North of the own ship's heading 000 nothing turns.
    const auto echoCentre = [this](int i) {
        const ScopeStandIn::Line &l = overlays.echo(i);
        return QPointF((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
    };
    const double half = 12.0 / 6 * 0.1;
    refresh();
    QPointF c = echoCentre(1);
    EXPECT_NEAR(c.x(), 6 * std::sin(M_PI / 4), 0.05);
    EXPECT_NEAR(c.y(), 6 * std::cos(M_PI / 4), 0.05);
    const ScopeStandIn::Line &b = overlays.echo(1);
    EXPECT_NEAR(std::hypot(b.x2 - b.x1, b.y2 - b.y1), 2 * half, 0.05);
    EXPECT_NEAR((b.x2 - b.x1) * c.x() + (b.y2 - b.y1) * c.y(), 0.0, 0.1);   // across the line of sight
    EXPECT_TRUE(b.shown);

    // With the own ship on 090, Heads-up shows B 45 degrees on the port bow.
    motion(OwnVesselIndex).ActualCourse = 90;
    refresh();
    c = echoCentre(1);
    EXPECT_NEAR(c.x(), -6 * std::sin(M_PI / 4), 0.05);
    EXPECT_NEAR(c.y(), 6 * std::cos(M_PI / 4), 0.05);
    // The heading line points up the screen, over the whole range.
    EXPECT_NEAR(overlays.line(ScopeLine::SHL).x2, 0.0, 0.05);
    EXPECT_NEAR(overlays.line(ScopeLine::SHL).y2, 12.0, 0.05);
}
