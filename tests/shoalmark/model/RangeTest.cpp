#include "RecordingReadouts.h"

#include "support/ErrorNumber.h"
#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/model/SweepTable.h"
#include "shoalmark/model/clsRange.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace modShoalmarkLand;
using testsupport::errorOf;

namespace {
clsRange scale(float range, float interval, std::int16_t rings)
{
    clsRange r;
    r.fRange = range;
    r.fRingInterval = interval;
    r.iRings = rings;
    return r;
}

class RangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetGlobals();
        setLandReadouts(&readouts);
    }
    void TearDown() override
    {
        setLandReadouts(nullptr);
        resetGlobals();
    }
    landtest::RecordingReadouts readouts;
};
}   // namespace

TEST_F(RangeTest, TwelveMileScaleTableAndRings)
{
    clsRange r = scale(12, 2, 5);
    r.SetupRange(SweepStep);
    ASSERT_EQ(SweepTable.size(), 360u);
    EXPECT_EQ(SweepTableStep, 1.0);
    EXPECT_NEAR(SweepTable[0].north, 0.012, 1e-9);
    EXPECT_NEAR(SweepTable[0].east, 0, 1e-9);
    EXPECT_NEAR(SweepTable[90].north, 0, 1e-9);
    EXPECT_NEAR(SweepTable[90].east, 0.012, 1e-9);
    EXPECT_NEAR(SweepTable[180].north, -0.012, 1e-9);
    EXPECT_NEAR(SweepTable[270].east, -0.012, 1e-9);
    for (std::int16_t i = 1; i <= 5; ++i)
        EXPECT_NEAR(r.RingDistance(i), i / 6.0, 1e-6) << i;
    EXPECT_EQ(readouts.range, QStringLiteral("RANGE 12"));
    EXPECT_EQ(readouts.rings, QStringLiteral("RR 2"));
}

TEST_F(RangeTest, ReadoutsInTheShortestForm)
{
    const struct {
        float range, interval;
        std::int16_t rings;
        const char *r, *rr;
    } cases[] = {
        {0.25f, 0.05f, 4, "RANGE 0.25", "RR 0.05"},
        {0.5f, 0.1f, 4, "RANGE 0.5", "RR 0.1"},
        {0.75f, 0.25f, 2, "RANGE 0.75", "RR 0.25"},
        {24, 4, 5, "RANGE 24", "RR 4"},
    };
    for (const auto &c : cases) {
        clsRange r = scale(c.range, c.interval, c.rings);
        r.SetupRange(SweepStep);
        EXPECT_EQ(readouts.range, QString::fromLatin1(c.r));
        EXPECT_EQ(readouts.rings, QString::fromLatin1(c.rr));
    }
}

TEST_F(RangeTest, RingsNeedNotReachTheRange)
{
    clsRange r = scale(0.75f, 0.25f, 2);
    r.SetupRange(SweepStep);
    EXPECT_NEAR(r.RingDistance(1) * 0.75f, 0.25f, 1e-6);
    EXPECT_NEAR(r.RingDistance(2) * 0.75f, 0.5f, 1e-6);
    EXPECT_EQ(errorOf([&] { r.RingDistance(0); }), 9);
    EXPECT_EQ(errorOf([&] { r.RingDistance(3); }), 9);
}

TEST_F(RangeTest, LookupRoundsTiesToEvenAndRefusesAnglesOutsideTheTable)
{
    BuildSweepTable(1.0f, 1.0f);
    float n = 0, e = 0;
    LookupSweepPoint(89.5f, n, e);   // 89.5 -> 90
    EXPECT_NEAR(e, 1.0f, 1e-6);
    LookupSweepPoint(90.5f, n, e);   // 90.5 -> 90
    EXPECT_NEAR(e, 1.0f, 1e-6);
    EXPECT_NEAR(n, 0.0f, 1e-6);
    LookupSweepPoint(359.4f, n, e);
    EXPECT_NEAR(n, std::cos(359 * M_PI / 180), 1e-6);
    EXPECT_EQ(errorOf([&] { LookupSweepPoint(359.5f, n, e); }), 9);
    EXPECT_EQ(errorOf([&] { LookupSweepPoint(-1.0f, n, e); }), 9);
}

TEST_F(RangeTest, TableAtOtherSteps)
{
    BuildSweepTable(0.5f, 2.0f);
    EXPECT_EQ(SweepTable.size(), 720u);
    float n = 0, e = 0;
    LookupSweepPoint(45.5f, n, e);
    EXPECT_NEAR(n, 2 * std::cos(45.5 * M_PI / 180), 1e-6);
    EXPECT_NEAR(e, 2 * std::sin(45.5 * M_PI / 180), 1e-6);
}

TEST(PolarToXY, NorthAsXClockwise)
{
    float x = 0, y = 0;
    PolarToXY(1, 2, 90, 3, x, y);
    EXPECT_NEAR(x, 1, 1e-6);
    EXPECT_NEAR(y, 5, 1e-6);
    PolarToXY(0, 0, 180, 2, x, y);
    EXPECT_NEAR(x, -2, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
}
