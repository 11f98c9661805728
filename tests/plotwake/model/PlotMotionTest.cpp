// The motion steps without readouts: turn direction, moving a point, a tick's advance, the
// closest approach during a tick, and the turn about the own ship for the heads-up picture.
#include "plotwake/model/PlotMotion.h"
#include "plotwake/model/RadarTables.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modRadar;

TEST(PlotMotionTest, ShortestTurnDirection)
{
    const struct {
        std::int16_t from, to, direction;
    } cases[] = {
        {90, 270, 1}, {270, 90, -1}, {10, 10, 0},  {350, 10, 1}, {10, 350, -1},
        {0, 180, 1},  {180, 0, -1},  {0, 181, -1}, {181, 0, 1},  {356, 358, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShortestTurnDirection(c.from, c.to), c.direction) << c.from << " to " << c.to;
}

TEST(PlotMotionTest, MovePointGoesNorthAtZeroAndEastAtNinety)
{
    VesselPosition p{1.0, 2.0};
    MovePoint(p, 0.0f, 3.0);
    EXPECT_DOUBLE_EQ(p.Lat, 4.0);
    EXPECT_DOUBLE_EQ(p.Lon, 2.0);
    MovePoint(p, 90.0f, 1.5);
    EXPECT_NEAR(p.Lat, 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(p.Lon, 3.5);
    MovePoint(p, 225.0f, std::sqrt(2.0));
    EXPECT_NEAR(p.Lat, 3.0, 1e-9);
    EXPECT_NEAR(p.Lon, 2.5, 1e-9);
}

TEST(PlotMotionTest, AVesselAdvancesSpeedTimesTheTicksHours)
{
    // 12 kt on 090 at x30: 90 seconds of sailing, 0.3 nm east.
    const VesselMotion m{90.0f, 90, 12.0f, 12.0f, 0.1};
    VesselPosition p{};
    AdvanceVessel(m, p, TickLengthOf(SimTimerInterval, 30).hours);
    EXPECT_NEAR(p.Lon, 0.3, 1e-9);
    EXPECT_NEAR(p.Lat, 0.0, 1e-12);
    // The actual course and speed move it, not the ordered ones.
    const VesselMotion turning{0.0f, 180, 6.0f, 20.0f, 0.1};
    VesselPosition q{};
    AdvanceVessel(turning, q, 1.0);
    EXPECT_DOUBLE_EQ(q.Lat, 6.0);
}

TEST(PlotMotionTest, TheClosestApproachDuringATickIsTheNearestPointOfTheRelativeTrack)
{
    // Positions north, east; each answer worked by hand from the relative track's geometry.
    const struct {
        const char *name;
        VesselPosition ownBefore, ownNow, targetBefore, targetNow;
        double closest;
    } cases[] = {
        {"straight through, half way", {0, 0}, {0, 0}, {1, 0}, {-1, 0}, 0.0},
        {"past abeam at 0.3", {0, 0}, {0, 0}, {1, 0.3}, {-1, 0.3}, 0.3},
        {"on it at the tick", {0, 0}, {0, 0}, {0.3, 0}, {0, 0}, 0.0},
        {"closing, not there yet", {0, 0}, {0, 0}, {1, 0}, {0.6, 0}, 0.6},
        {"drawing away", {0, 0}, {0, 0}, {0.5, 0}, {1, 0}, 0.5},
        {"not moving", {0, 0}, {0, 0}, {3, 4}, {3, 4}, 5.0},
        {"sailing alongside", {0, 0}, {1, 0}, {3, 4}, {4, 4}, 5.0},
        {"both sailing, meeting half way", {0, 0}, {1, 0}, {0, 1}, {1, -1}, 0.0},
        {"across the line n + e = 2", {0, 0}, {0, 0}, {2, 0}, {0, 2}, std::sqrt(2.0)},
        {"far from the origin", {1000, 1000}, {1000.1, 1000}, {1000.5, 1000.05}, {999.9, 1000.05}, 0.05},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ClosestApproachDuringTick(c.ownBefore, c.ownNow, c.targetBefore, c.targetNow), c.closest, 1e-9)
            << c.name;
}

TEST(PlotMotionTest, RotatingByTheOwnCourseBringsTheHeadingToTheTop)
{
    const VesselPosition own{10.0, 20.0};
    // A target dead ahead of an own ship on 090 lies east; turned by 90 it lies north.
    VesselPosition ahead{10.0, 23.0};
    RotateAboutPoint(90.0f, ahead, own);
    EXPECT_NEAR(ahead.Lon, 20.0, 1e-9);
    EXPECT_NEAR(ahead.Lat, 13.0, 1e-9);
    // A target on the own ship's starboard beam (course 030, bearing 120) ends up on the right.
    VesselPosition beam{10.0 + 2.0 * std::cos(120.0 * M_PI / 180.0), 20.0 + 2.0 * std::sin(120.0 * M_PI / 180.0)};
    RotateAboutPoint(30.0f, beam, own);
    EXPECT_NEAR(beam.Lon, 22.0, 1e-9);
    EXPECT_NEAR(beam.Lat, 10.0, 1e-9);
}
