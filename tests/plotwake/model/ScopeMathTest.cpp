// The scope's rules without a window: rings, echo widths, bearing marks and figures, the EBL
// readout, where an echo lies, and the true view's grid.
#include "plotwake/model/RadarTables.h"
#include "plotwake/model/ScopeMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modRadar;

namespace {
const QString Relative = QStringLiteral("RELATIVE");
const QString Course = QStringLiteral("COURSE");
}   // namespace

TEST(ScopeMathTest, RingCountsPerRangeSumTheSpacingInSinglePrecision)
{
    // Summed in single precision, 5 x 0.05 and 5 x 0.1 land a hair above 0.25 and 0.5: no ring
    // there, and the rim is never drawn twice.
    const std::size_t expected[] = {2, 4, 4, 2, 5, 5, 5, 5, 5, 5};
    for (std::size_t i = 0; i < RangeTableValues.size(); ++i) {
        const std::vector<float> rings = RingRadii(RangeTableValues[i], RingSpacingTableValues[i]);
        EXPECT_EQ(rings.size(), expected[i]) << RangeTableValues[i] << " nm";
        for (float r : rings)
            EXPECT_LT(r, RangeTableValues[i]);
    }
    const std::vector<float> at12 = RingRadii(12, 2);
    EXPECT_EQ(at12, (std::vector<float>{2, 4, 6, 8, 10}));
    EXPECT_TRUE(RingRadii(12, 0).empty());
}

TEST(ScopeMathTest, EchoWidthsByRange)
{
    const struct {
        float range;
        std::int16_t width;
    } cases[] = {{36, 1}, {24, 1}, {12.5f, 1}, {12, 2}, {6, 3}, {3, 3}, {1.5f, 4}, {0.75f, 4}, {0.125f, 4}};
    for (const auto &c : cases)
        EXPECT_EQ(EchoWidthFor(c.range), c.width) << c.range;
}

TEST(ScopeMathTest, BearingScaleMarks)
{
    EXPECT_TRUE(BearingScaleHasTicks(Relative, false));
    EXPECT_TRUE(BearingScaleHasTicks(Relative, true));
    EXPECT_TRUE(BearingScaleHasTicks(Course, true));
    EXPECT_FALSE(BearingScaleHasTicks(Course, false));   // heads-up true bearings: dots only

    const struct {
        int degree;
        bool ticks, line;
        double inner;
    } cases[] = {{45, true, true, 0.92},  {360, true, true, 0.92}, {90, true, true, 0.92},   {5, true, true, 0.95},
                 {355, true, true, 0.95}, {7, true, false, 0.98},  {45, false, false, 0.98}, {5, false, false, 0.98}};
    for (const auto &c : cases) {
        const BearingMark m = BearingMarkOf(c.degree, c.ticks);
        EXPECT_EQ(m.line, c.line) << c.degree << (c.ticks ? " ticks" : " dots");
        EXPECT_DOUBLE_EQ(m.inner, c.inner) << c.degree;
    }
}

TEST(ScopeMathTest, BearingFiguresInEachPresentation)
{
    using Figures = std::array<int, 4>;
    EXPECT_EQ(FollowingBearingFigures(Course, false, 300), (Figures{300, 30, 120, 210}));
    EXPECT_EQ(FollowingBearingFigures(Relative, true, 100), (Figures{260, 350, 80, 170}));
    EXPECT_EQ(FollowingBearingFigures(Relative, true, 0), (Figures{360, 90, 180, 270}));
    // The course is rounded to whole degrees, halves to even.
    EXPECT_EQ(FollowingBearingFigures(Course, false, 10.5f), (Figures{10, 100, 190, 280}));
    EXPECT_EQ(FollowingBearingFigures(Course, false, 359.6f), (Figures{0, 90, 180, 270}));

    EXPECT_FALSE(FollowingBearingFigures(Relative, false, 300));
    EXPECT_FALSE(FollowingBearingFigures(Course, true, 300));
    EXPECT_TRUE(FixedBearingFigures(Relative, false));
    EXPECT_TRUE(FixedBearingFigures(Course, true));
    EXPECT_FALSE(FixedBearingFigures(Course, false));
    EXPECT_FALSE(FixedBearingFigures(Relative, true));
    // Any other mode text: the figures are neither fixed nor followed.
    EXPECT_FALSE(FixedBearingFigures(QString(), false));
    EXPECT_FALSE(FollowingBearingFigures(QString(), true, 300));
}

TEST(ScopeMathTest, EBLReadoutInTheFourCombinations)
{
    EXPECT_EQ(EBLReadoutBearing(350, 20, Course, false), 10);
    EXPECT_EQ(EBLReadoutBearing(10, 20, Relative, true), 350);
    EXPECT_EQ(EBLReadoutBearing(350, 20, Course, true), 350);
    EXPECT_EQ(EBLReadoutBearing(350, 20, Relative, false), 350);
    // Whole degrees, halves to even; 359.5 true is 000 after the turn past north.
    EXPECT_EQ(EBLReadoutBearing(358.5f, 1, Course, false), 0);
    EXPECT_EQ(EBLReadoutBearing(44.5f, 0, Relative, false), 44);
}

TEST(ScopeMathTest, AnEchoLiesAcrossTheLineOfSightAndVanishesAtTheRange)
{
    const VesselPosition own{5, -3};
    // 6 nm on 045, north-up: centred on the target, half-length 12 / 6 x 0.1.
    const VesselPosition target{own.Lat + 6 * std::cos(M_PI / 4), own.Lon + 6 * std::sin(M_PI / 4)};
    const std::optional<EchoPlacement> e = PlaceEcho(own, target, 45, 6, 0, true, 12, 0.1);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->centre.Lat, target.Lat, 1e-9);
    EXPECT_NEAR(e->centre.Lon, target.Lon, 1e-9);
    const double dN = e->end2.Lat - e->end1.Lat, dE = e->end2.Lon - e->end1.Lon;
    EXPECT_NEAR(std::hypot(dN, dE), 2 * 0.2, 1e-6);
    EXPECT_NEAR(dN * std::cos(M_PI / 4) + dE * std::sin(M_PI / 4), 0.0, 1e-6);

    // Heads-up with the own ship on 045: the target dead ahead is drawn straight above.
    const std::optional<EchoPlacement> up = PlaceEcho(own, target, 45, 6, 45, false, 12, 0.1);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->centre.Lon, own.Lon, 1e-6);
    EXPECT_NEAR(up->centre.Lat, own.Lat + 6, 1e-6);
    EXPECT_NEAR(up->end1.Lat, up->end2.Lat, 1e-6);   // across: level on the screen

    // At exactly the range the echo is gone; a hair inside it is there.
    EXPECT_FALSE(PlaceEcho(own, target, 45, 12, 0, true, 12, 0.1));
    EXPECT_TRUE(PlaceEcho(own, target, 45, 11.999, 0, true, 12, 0.1));
    EXPECT_FALSE(PlaceEcho(own, target, 45, 0.125000001, 0, true, 0.125f, 0.1));   // equal as singles
}

TEST(ScopeMathTest, TheCollisionBurstIsTwoChainsFromTheOwnShip)
{
    const VesselPosition own{2, 1};
    const std::array<Segment, 16> s = BurstSegments(own, 6);
    for (std::size_t chain : {0u, 8u}) {
        EXPECT_EQ(s[chain].from.Lat, own.Lat);
        EXPECT_EQ(s[chain].from.Lon, own.Lon);
        for (std::size_t k = chain + 1; k < chain + 8; ++k) {
            EXPECT_EQ(s[k].from.Lat, s[k - 1].to.Lat) << k;
            EXPECT_EQ(s[k].from.Lon, s[k - 1].to.Lon) << k;
        }
    }
    // The first chain runs east 1.05 ranges, the second west 1.1, both a little south.
    EXPECT_NEAR(s[7].to.Lon - own.Lon, 1.05 * 6, 1e-9);
    EXPECT_NEAR(s[7].to.Lat - own.Lat, -0.2 * 6, 1e-9);
    EXPECT_NEAR(s[15].to.Lon - own.Lon, -1.1 * 6, 1e-9);
    EXPECT_NEAR(s[15].to.Lat - own.Lat, -0.05 * 6, 1e-9);
}

TEST(ScopeMathTest, TrueViewGridSpacingAndLines)
{
    const float spacing[] = {0.1f, 0.1f, 0.1f, 0.25f, 0.25f, 1, 1, 2, 5, 5};
    for (std::size_t i = 0; i < RangeTableValues.size(); ++i)
        EXPECT_EQ(TrueViewGridSpacing(RangeTableValues[i]), spacing[i]) << RangeTableValues[i];

    // 12 nm round the origin: horizontal lines from the bottom edge up, vertical ones from one
    // spacing in; neither at the top or right edge.
    GridLines g = TrueViewGridLines(PlanFrame{-12, 12, 24, 24}, 12, 2);
    ASSERT_EQ(g.northings.size(), 12u);
    EXPECT_DOUBLE_EQ(g.northings.front(), -12);
    EXPECT_DOUBLE_EQ(g.northings.back(), 10);
    ASSERT_EQ(g.eastings.size(), 11u);
    EXPECT_DOUBLE_EQ(g.eastings.front(), -10);
    EXPECT_DOUBLE_EQ(g.eastings.back(), 10);

    // Far from the origin the grid still covers the whole picture, a line every 2 nm.
    g = TrueViewGridLines(PlanFrame{988, 1012, 24, 24}, 12, 2);
    ASSERT_EQ(g.northings.size(), 12u);
    ASSERT_EQ(g.eastings.size(), 11u);
    for (std::size_t k = 0; k < g.northings.size(); ++k)
        EXPECT_NEAR(g.northings[k], 988 + 2.0 * k, 1e-9) << k;
    for (std::size_t k = 0; k < g.eastings.size(); ++k)
        EXPECT_NEAR(g.eastings[k], 990 + 2.0 * k, 1e-9) << k;

    // A plan wider than high: the same lines, and more of them on the sea beside the square.
    const PlanFrame wide = TrueViewFrame(VesselPosition{0, 0}, 12, 410, 380);
    g = TrueViewGridLines(wide, 12, 2);
    ASSERT_EQ(g.northings.size(), 12u);
    EXPECT_DOUBLE_EQ(g.northings.front(), -12);
    ASSERT_FALSE(g.eastings.empty());
    EXPECT_NEAR(g.eastings.front(), -12, 1e-9);   // -12.95 is the left edge
    EXPECT_NEAR(g.eastings.back(), 12, 1e-9);
    EXPECT_EQ(g.eastings.size(), 13u);
    // At 24 nm (5 nm apart) on a plan higher than wide the lines stay where the square puts them,
    // 5 nm apart from its corner, and go on above and below it.
    const PlanFrame high = TrueViewFrame(VesselPosition{0, 0}, 24, 380, 410);
    g = TrueViewGridLines(high, 24, 5);
    ASSERT_EQ(g.northings.size(), 10u);
    EXPECT_NEAR(g.northings.front(), -24, 1e-9);   // the plan's bottom edge lies at -25.9
    EXPECT_NEAR(g.northings.back(), 21, 1e-9);     // and its top edge at 25.9
    ASSERT_EQ(g.eastings.size(), 9u);
    EXPECT_NEAR(g.eastings.front(), -19, 1e-9);
    EXPECT_NEAR(g.eastings.back(), 21, 1e-9);

    EXPECT_TRUE(TrueViewGridLines(PlanFrame{0, 0, 24, 24}, 12, 0).northings.empty());
}

TEST(ScopeMathTest, TheTrueViewsPlanHasOneScaleOnBothAxesAndTheRangeToTheNearerEdge)
{
    const VesselPosition own{1000, 1000};   // north, east
    const struct {
        int width, height;
        double planWidth, planHeight;
    } cases[] = {
        {400, 400, 24, 24},
        {410, 380, 24 * 410.0 / 380, 24},
        {380, 410, 24, 24 * 410.0 / 380},
        {0, 380, 24, 24},   // no size yet
    };
    for (const auto &c : cases) {
        const PlanFrame f = TrueViewFrame(own, 12, c.width, c.height);
        EXPECT_NEAR(f.width, c.planWidth, 1e-9) << c.width << " x " << c.height;
        EXPECT_NEAR(f.height, c.planHeight, 1e-9) << c.width << " x " << c.height;
        // Centred on the own ship.
        EXPECT_NEAR(f.left + f.width / 2, 1000, 1e-9) << c.width << " x " << c.height;
        EXPECT_NEAR(f.top - f.height / 2, 1000, 1e-9) << c.width << " x " << c.height;
        if (c.width > 0) {
            EXPECT_NEAR(f.width / c.width, f.height / c.height, 1e-12) << c.width << " x " << c.height;
        }
    }
}
