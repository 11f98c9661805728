#include "RecordingReadouts.h"

#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/model/clsVessel.h"

#include "platform/RuntimeError.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace modShoalmarkLand;

namespace {

class VesselTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetGlobals();
        setLandReadouts(&readouts);
        TickFactor = 0.0;   // no distance unless a test says so
    }
    void TearDown() override
    {
        setLandReadouts(nullptr);
        resetGlobals();
    }
    static clsVessel vessel(double size, std::int16_t course, float speed)
    {
        clsVessel v;
        v.StartCourse(course);
        v.StartSpeed(speed);
        v.VesselType(size);
        v.ResetVessel();
        return v;
    }
    landtest::RecordingReadouts readouts;
};

std::vector<float> coursesOverPasses(clsVessel &v, int passes)
{
    std::vector<float> c;
    for (int i = 0; i < passes; ++i) {
        v.Move(TimeFactor, TickFactor);
        c.push_back(v.ActualCourse());
    }
    return c;
}

}   // namespace

TEST_F(VesselTest, SetCourseCorrectsOnceEachWayAndWritesBack)
{
    const struct {
        std::int16_t in, ordered;
    } cases[] = {
        {-10, 350}, {370, 10}, {725, 365}, {0, 0}, {359, 359}, {360, 0}, {-360, 0}, {-400, -40},
    };
    for (const auto &c : cases) {
        clsVessel v = vessel(0.1, 0, 0);
        std::int16_t course = c.in;
        v.SetCourse(course, true);
        EXPECT_EQ(course, c.ordered) << c.in;
        EXPECT_EQ(v.IntendedCourse(), c.ordered) << c.in;
        EXPECT_EQ(v.ActualCourse(), static_cast<float>(c.ordered)) << c.in;
    }
}

TEST_F(VesselTest, TurnDirectionIsTheShortWayAndClockwiseForAnExactHalfTurnUpward)
{
    const struct {
        std::int16_t from, to, dir;
    } cases[] = {
        {350, 10, 1}, {10, 350, -1}, {10, 190, 1}, {190, 10, -1}, {0, 180, 1},
        {180, 0, -1}, {0, 181, -1},  {90, 90, 0},  {10, 191, -1}, {191, 10, 1},
    };
    for (const auto &c : cases) {
        clsVessel v = vessel(0.1, c.from, 0);
        std::int16_t to = c.to;
        v.SetCourse(to, false);
        EXPECT_EQ(v.TurnDir(), c.dir) << c.from << " -> " << c.to;
        EXPECT_EQ(v.ActualCourse(), static_cast<float>(c.from));
    }
}

TEST_F(VesselTest, TurnsStepBySizeAndTimeFactorAndStopsExactly)
{
    const struct {
        double size;
        std::int16_t factor, from, to;
        std::vector<float> passes;
    } cases[] = {
        {0.1, 1, 350, 10, {5, 10, 10}},       // clockwise through north
        {0.1, 1, 10, 350, {355, 350, 350}},   // counter-clockwise through north
        {0.05, 1, 0, 90, {30, 60, 90}},     {0.05, 2, 0, 90, {60, 90}}, {0.15, 1, 100, 112, {105, 110, 112}},
        {0.15, 5, 100, 0, {75, 50, 25, 0}}, {0.05, 10, 10, 190, {190}},   // step 300: at once
        {0.1, 10, 0, 179, {150, 179}},
    };
    for (const auto &c : cases) {
        TimeFactor = c.factor;
        clsVessel v = vessel(c.size, c.from, 0);
        std::int16_t to = c.to;
        v.SetCourse(to, false);
        EXPECT_EQ(coursesOverPasses(v, static_cast<int>(c.passes.size())), c.passes)
            << c.size << " x" << c.factor << " " << c.from << "->" << c.to;
        EXPECT_EQ(v.TurnDir(), 0);
    }
}

TEST_F(VesselTest, TurnEndHidesTheTurnIndicatorAndCourseIsShownEveryPass)
{
    clsVessel v = vessel(0.05, 0, 0);
    std::int16_t to = 40;
    v.SetCourse(to, false);
    v.Move(TimeFactor, TickFactor);
    EXPECT_TRUE(readouts.turning.empty());
    v.Move(TimeFactor, TickFactor);
    EXPECT_EQ(readouts.turning, std::vector<bool>{false});
    v.Move(TimeFactor, TickFactor);
    EXPECT_EQ(readouts.courses, QStringList({"030", "040", "040"}));
}

TEST_F(VesselTest, WithoutAKnownSizeTheVesselNeverTurns)
{
    clsVessel v = vessel(0.07, 90, 0);
    EXPECT_EQ(v.TurnRate(), 0);
    std::int16_t to = 180;
    v.SetCourse(to, false);
    EXPECT_EQ(coursesOverPasses(v, 5), std::vector<float>(5, 90.0f));
    EXPECT_EQ(v.TurnDir(), 1);
}

TEST_F(VesselTest, SizeFactorSetsTheTurnRateOnlyForTheThreeSizes)
{
    clsVessel v;
    EXPECT_EQ(v.TurnRate(), 0);
    v.VesselType(0.15);
    EXPECT_EQ(v.TurnRate(), 5);
    v.VesselType(0.2);   // unknown: the rate stays
    EXPECT_EQ(v.TurnRate(), 5);
    EXPECT_EQ(v.VesselType(), 0.2);
    v.VesselType(0.05);
    EXPECT_EQ(v.TurnRate(), 30);
}

TEST_F(VesselTest, SpeedStepsByFiveKnotsTimesTheFactor)
{
    const struct {
        std::int16_t factor;
        float from, to;
        std::vector<float> passes;
    } cases[] = {
        {1, 12, 0, {7, 2, 0, 0}},
        {3, 0, 18, {15, 18}},
        {1, 10, 12.5f, {12.5f}},
        {2, 20, 5, {10, 5}},
    };
    for (const auto &c : cases) {
        TimeFactor = c.factor;
        clsVessel v = vessel(0.1, 0, c.from);
        v.SetSpeed(c.to);
        EXPECT_EQ(v.ActualSpeed(), c.from);
        std::vector<float> got;
        for (std::size_t i = 0; i < c.passes.size(); ++i) {
            v.Move(TimeFactor, TickFactor);
            got.push_back(v.ActualSpeed());
        }
        EXPECT_EQ(got, c.passes) << c.from << "->" << c.to << " x" << c.factor;
    }
}

TEST_F(VesselTest, SpeedIndicatorShowsDirectionAndHidesWhenReached)
{
    clsVessel v = vessel(0.1, 0, 12);
    v.SetSpeed(0);
    for (int i = 0; i < 3; ++i)
        v.Move(TimeFactor, TickFactor);
    EXPECT_EQ(readouts.speeding, QStringList({"v", "v", "v"}));
    EXPECT_EQ(readouts.speedingShown, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(readouts.speeds, QStringList({"7.0 kt", "2.0 kt", "0.0 kt"}));
}

TEST_F(VesselTest, ImmediateSpeedNeedsNoSteps)
{
    clsVessel v = vessel(0.1, 0, 12);
    v.SetSpeed(3, true);
    EXPECT_EQ(v.ActualSpeed(), 3.0f);
    v.Move(TimeFactor, TickFactor);
    EXPECT_TRUE(readouts.speeds.isEmpty());
}

TEST_F(VesselTest, DistanceRunIsSpeedTimesPassLengthTimesFactor)
{
    const double pass = 3.06 / 86400.0;   // one revolution, in days
    for (const std::int16_t factor : {1, 5}) {
        TimeFactor = factor;
        TickFactor = pass;
        clsVessel v = vessel(0.1, 90, 10);
        v.Move(TimeFactor, TickFactor);
        EXPECT_NEAR(v.Lon(), 10 * 3.06 / 3600 * factor, 1e-7) << factor;
        EXPECT_NEAR(v.Lat(), 0, 1e-9);
    }
    TimeFactor = 1;
    clsVessel v = vessel(0.1, 0, 10);
    v.Move(TimeFactor, TickFactor);
    EXPECT_NEAR(v.Lat(), 10 * 3.06 / 3600, 1e-7);
}

TEST_F(VesselTest, MovesWithTheCourseAndSpeedAfterThisPassSteps)
{
    TickFactor = 1.0 / 24;   // one hour
    clsVessel v = vessel(0.05, 0, 0);
    std::int16_t to = 90;
    v.SetCourse(to, false);
    v.SetSpeed(5);
    v.Move(TimeFactor, TickFactor);   // now 030 at 5 kt: 5 nm along 030
    EXPECT_NEAR(v.Lat(), 5 * std::cos(30 * M_PI / 180), 1e-5);
    EXPECT_NEAR(v.Lon(), 5 * std::sin(30 * M_PI / 180), 1e-5);
}

TEST_F(VesselTest, ResetAndStartCopyWholeRecords)
{
    clsVessel v;
    v.StartLat(1.5f);
    v.StartLon(-2.25f);
    v.StartCourse(45);
    v.StartSpeed(8);
    v.VesselType(0.15);
    v.ResetVessel();
    EXPECT_EQ(v.Lat(), 1.5f);
    EXPECT_EQ(v.Lon(), -2.25f);
    EXPECT_EQ(v.ActualCourse(), 45.0f);
    EXPECT_EQ(v.IntendedCourse(), 45);
    EXPECT_EQ(v.ActualSpeed(), 8.0f);
    EXPECT_EQ(v.IntendedSpeed(), 8.0f);
    EXPECT_EQ(v.VesselType(), 0.15);

    v.Lat(3);
    std::int16_t c = 90;
    v.SetCourse(c, true);
    v.SetSpeed(2, true);
    v.SetStartToCurrent();
    EXPECT_EQ(v.StartLat(), 3.0f);
    EXPECT_EQ(v.StartCourse(), 90);
    EXPECT_EQ(v.StartSpeed(), 2.0f);
    v.Lat(9);
    v.ResetVessel();
    EXPECT_EQ(v.Lat(), 3.0f);
    EXPECT_EQ(v.ActualCourse(), 90.0f);
}
