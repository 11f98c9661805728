// The fixed tables, the tick's length and the size classes.
#include "plotwake/model/RadarGlobals.h"
#include "plotwake/model/RadarTables.h"

#include <gtest/gtest.h>

using namespace modRadar;

TEST(RadarTablesTest, RangesWithTheirRingSpacing)
{
    EXPECT_EQ(RangeTableValues[0], 0.125f);
    EXPECT_EQ(RingSpacingTableValues[0], 0.05f);
    EXPECT_EQ(RangeTableValues[7], 12.0f);
    EXPECT_EQ(RingSpacingTableValues[7], 2.0f);
    EXPECT_EQ(RangeTableValues[9], 36.0f);
    EXPECT_EQ(RingSpacingTableValues[9], 6.0f);
    for (std::size_t i = 1; i < RangeTableValues.size(); ++i)
        EXPECT_LT(RangeTableValues[i - 1], RangeTableValues[i]) << i;
}

TEST(RadarTablesTest, TimeFactorsAndPlotIntervals)
{
    const std::int16_t factors[] = {1, 2, 5, 10, 30, 60, 120};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TimeFactorTableValues[static_cast<std::size_t>(i)], factors[i]) << i;
    EXPECT_EQ(TimeFactorTableValues[StartTimeFactorIndex], 30);
    EXPECT_EQ(RangeTableValues[StartRangeIndex], 12.0f);
    // The decimal values, a hair off whole minutes: 3 and 6 below, 12 above.
    EXPECT_EQ(PlotIntervalTableValues[0], 0.0);
    EXPECT_LT(PlotIntervalTableValues[1], 3.0 / 1440);
    EXPECT_LT(PlotIntervalTableValues[2], 6.0 / 1440);
    EXPECT_GT(PlotIntervalTableValues[3], 12.0 / 1440);
    EXPECT_NEAR(PlotIntervalTableValues[3], 12.0 / 1440, 1e-13);
}

TEST(RadarTablesTest, OneTickIsThreeSecondsTimesTheFactor)
{
    const TickLength x1 = TickLengthOf(SimTimerInterval, 1);
    EXPECT_NEAR(x1.days * 86400.0, 3.0, 1e-6);
    EXPECT_NEAR(x1.hours * 3600.0, 3.0, 1e-9);
    const TickLength x30 = TickLengthOf(SimTimerInterval, 30);
    EXPECT_EQ(x30.days, 3000 * 0.001 * 30 * 1.15740741E-05);
    EXPECT_EQ(x30.hours, 3000 * 0.001 * 30 * 0.0002777777777778);
    EXPECT_NEAR(x30.days * 86400.0, 90.0, 1e-5);
    EXPECT_NEAR(TickLengthOf(SimTimerInterval, 120).hours * 60.0, 6.0, 1e-9);
    // The globals start as the x30 of a finished start-up.
    resetGlobals();
    EXPECT_EQ(TimeFactor, 30);
    EXPECT_EQ(DaysPerTick, x30.days);
    EXPECT_EQ(HoursPerTick, x30.hours);
}

TEST(RadarTablesTest, SizeFactorOfTheSizeLists)
{
    EXPECT_EQ(SizeFactor(0), 0.05);
    EXPECT_EQ(SizeFactor(1), 0.1);
    EXPECT_EQ(SizeFactor(2), 0.15);
    EXPECT_EQ(SizeFactor(3), 0.0);
    EXPECT_EQ(SizeFactor(-1), 0.0);
}

TEST(RadarGlobalsTest, DimensionedTablesHoldASpareAndStartAtZero)
{
    resetGlobals();
    VesselMotions.assign(2, VesselMotion{30, 30, 5, 5, 0.1});
    CollisionFlags.assign(2, -1);
    DimensionVesselTables(3);
    ASSERT_EQ(VesselMotions.size(), 4u);
    ASSERT_EQ(VesselPositions.size(), 4u);
    ASSERT_EQ(CollisionFlags.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(VesselMotions[i].ActualCourse, 0.0f);
        EXPECT_EQ(VesselMotions[i].VesselType, 0.0);
        EXPECT_EQ(CollisionFlags[i], 0);
        EXPECT_EQ(VesselPositions[i].Lat, 0.0);
    }
    resetGlobals();
    EXPECT_TRUE(VesselMotions.empty());
    EXPECT_EQ(VesselCount, 0);
}
