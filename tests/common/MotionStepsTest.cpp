#include "common/MotionSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace motion;

namespace {
VesselMotion motionOf(float actualCourse, std::int16_t orderedCourse, float actualSpeed, float orderedSpeed,
                      double size = 0.1)
{
    VesselMotion m;
    m.ActualCourse = actualCourse;
    m.IntendedCourse = orderedCourse;
    m.ActualSpeed = actualSpeed;
    m.IntendedSpeed = orderedSpeed;
    m.VesselType = size;
    return m;
}
}   // namespace

TEST(ShortestTurnDirection, TheShorterWayAndTheHalfTurnByWhichNumberIsLarger)
{
    const struct {
        std::int16_t from, to, expected;
    } cases[] = {
        {0, 0, 0},     {10, 20, 1},  {20, 10, -1}, {350, 10, 1},  {10, 350, -1},
        {350, 5, 1},   {5, 350, -1}, {90, 270, 1}, {270, 90, -1}, {10, 190, 1},
        {190, 10, -1}, {0, 181, -1}, {181, 0, 1},  {0, 180, 1},   {359, 0, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShortestTurnDirection(c.from, c.to), c.expected) << c.from << " -> " << c.to;
}

TEST(TurnRateOf, ThreeSizesExactlyAndNothingElse)
{
    EXPECT_EQ(TurnRateOf(0.05), 30);
    EXPECT_EQ(TurnRateOf(0.1), 15);
    EXPECT_EQ(TurnRateOf(0.15), 5);
    EXPECT_EQ(TurnRateOf(0.0), 0);
    EXPECT_EQ(TurnRateOf(0.1000001), 0);
    EXPECT_EQ(TurnRateOf(0.2), 0);
}

TEST(SpeedStep, FiveKnotsTimesTheFactorStoppingOnTheOrder)
{
    const struct {
        float from, to;
        std::int16_t factor;
        std::vector<float> speeds;
    } cases[] = {
        {12, 0, 1, {7, 2, 0}}, {0, 18, 3, {15, 18}},
        {10, 15, 1, {15}},     {20, 10, 1, {15, 10}},   // the order reached exactly on the way down
        {0, 99, 30, {99}},     {20, 19.5f, 1, {19.5f}},
    };
    for (const auto &c : cases) {
        VesselMotion m = motionOf(0, 0, c.from, c.to);
        const int direction = c.to > c.from ? 1 : -1;
        for (std::size_t i = 0; i < c.speeds.size(); ++i) {
            const SpeedStepResult r = SpeedStep(m, c.factor);
            EXPECT_EQ(r.direction, direction) << c.from << " -> " << c.to << " step " << i;
            EXPECT_EQ(r.arrived, i + 1 == c.speeds.size()) << c.from << " -> " << c.to << " step " << i;
            EXPECT_FLOAT_EQ(m.ActualSpeed, c.speeds[i]) << c.from << " -> " << c.to << " step " << i;
        }
        EXPECT_EQ(SpeedStep(m, c.factor).direction, 0) << "nothing left to do";
        EXPECT_FLOAT_EQ(m.ActualSpeed, c.to);
    }
}

TEST(TurnStep, StepsWrapThroughNorthAndStopOnTheOrderedCourse)
{
    const struct {
        float from;
        std::int16_t to;
        int direction, step;
        std::vector<float> courses;
    } cases[] = {
        {350, 10, 1, 15, {5, 10}},       // clockwise through north
        {10, 350, -1, 15, {355, 350}},   // counter-clockwise through north
        {356, 358, 1, 5, {358}},         // no excursion past the order
        {0, 90, 1, 30, {30, 60, 90}},
        {100, 40, -1, 50, {50, 40}},
        {10, 190, 1, 150, {160, 190}},
        {20, 200, 1, 180, {200}},   // a step of 180 or more takes the order at once
        {20, 300, 1, 900, {300}},
        {10.4f, 15, 1, 5, {15}},                       // 15.4 rounds to the order
        {12.5f, 40, 1, 5, {18, 23, 28, 33, 38, 40}},   // 17.5 rounds to 18 (ties to even)
    };
    for (const auto &c : cases) {
        VesselMotion m = motionOf(c.from, c.to, 10, 10);
        for (std::size_t i = 0; i < c.courses.size(); ++i) {
            const TurnStepResult r = TurnStep(m, c.direction, c.step);
            EXPECT_TRUE(r.turned);
            EXPECT_EQ(r.arrived, i + 1 == c.courses.size()) << c.from << " -> " << c.to << " step " << i;
            EXPECT_FLOAT_EQ(m.ActualCourse, c.courses[i]) << c.from << " -> " << c.to << " step " << i;
        }
        EXPECT_FLOAT_EQ(m.ActualSpeed, 10) << "a turn leaves the speed alone";
    }
}

TEST(TurnStep, NoDirectionChangesNothingUnlessTheStepTakesTheCourseAtOnce)
{
    VesselMotion m = motionOf(10.3f, 10, 5, 5);
    const TurnStepResult r = TurnStep(m, 0, 15);
    EXPECT_FALSE(r.turned);
    EXPECT_FALSE(r.arrived);
    EXPECT_FLOAT_EQ(m.ActualCourse, 10.3f);
    EXPECT_TRUE(TurnStep(m, 0, 180).arrived);
    EXPECT_FLOAT_EQ(m.ActualCourse, 10);
}

TEST(MovePoint, AlongTheCourseFromTheOldPosition)
{
    const struct {
        float course;
        double distance, north, east;
    } cases[] = {
        {0, 2, 2, 0}, {90, 2, 0, 2}, {180, 1, -1, 0}, {270, 1, 0, -1}, {45, std::sqrt(2.0), 1, 1},
    };
    for (const auto &c : cases) {
        VesselPosition p{10, -5};
        MovePoint(p, c.course, c.distance);
        EXPECT_NEAR(p.Lat, 10 + c.north, 1e-9) << c.course;
        EXPECT_NEAR(p.Lon, -5 + c.east, 1e-9) << c.course;
    }
}
