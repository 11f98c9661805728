// The random traffic generator: the threat table, the closest approach it computes, scripted draws
// that show each step, and many generated exercises at each level against what the level
// promises, measured by plain vector geometry.
#include "plotwake/model/RandomTraffic.h"

#include "platform/Random.h"
#include "platform/RuntimeError.h"

#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <vector>

using namespace modRadar;

namespace {

constexpr double Pi = 3.14159265358979323846;
double rad(double degrees)
{
    return degrees * Pi / 180.0;
}

// The motion of a target seen from the own ship (000 at 5 kt): the distance of the own ship from
// the line of relative motion, the closest approach from now on, and when it falls (hours).
struct Approach {
    double line = 0.0;
    double closest = 0.0;
    double hours = 0.0;
};
Approach approachOf(double course, double speed, double bearing, double range)
{
    const double px = range * std::sin(rad(bearing)), py = range * std::cos(rad(bearing));
    const double vx = speed * std::sin(rad(course)), vy = speed * std::cos(rad(course)) - 5.0;
    const double v2 = vx * vx + vy * vy;
    Approach a;
    if (v2 == 0.0) {
        a.line = a.closest = range;
        return a;
    }
    a.line = std::abs(px * vy - py * vx) / std::sqrt(v2);
    a.hours = std::max(0.0, -(px * vx + py * vy) / v2);
    a.closest = std::hypot(px + vx * a.hours, py + vy * a.hours);
    return a;
}
Approach approachOf(const RandomTarget &t)
{
    return approachOf(t.TrueCourse, t.TrueSpeed, t.StartBearing, t.StartRange);
}

// Draws from a script first, then from the run-time's sequence.
struct ScriptedDraws {
    std::deque<float> script;
    int drawn = 0;
    float operator()()
    {
        ++drawn;
        if (script.empty())
            return platform::rnd();
        const float u = script.front();
        script.pop_front();
        return u;
    }
    void add(std::initializer_list<float> values) { script.insert(script.end(), values); }
    // Step 2: every pass of every target draws one accepted pair, range 10 nm (0.5 x 20) on the
    // bearing given (degrees).
    void startGeometry(std::initializer_list<float> bearings)
    {
        for (float b : bearings)
            for (int pass = 0; pass < 20; ++pass)
                add({0.5f, b / 360.0f});
    }
};

RandomTraffic generate(std::int16_t level, ScriptedDraws &draws)
{
    return GenerateRandomTraffic(level, [&draws] { return draws(); });
}

// A collision draw that is accepted at once for a target on 090 at 10 nm: A = 135, so the target
// steers 315 at 5 / sin 45 kt and the two meet after 2 hours.
constexpr float CollisionOn090 = 0.75f;
const float SpeedOn090 = static_cast<float>(5.0 / std::sin(rad(45.0)));

class RandomTrafficTest : public ::testing::Test {
protected:
    void SetUp() override { platform::resetRandom(); }
    void TearDown() override { platform::resetRandom(); }
};

}   // namespace

TEST(ThreatTargets, ByTheThreatDraw)
{
    struct Case {
        int R;
        std::vector<int> threats;
    };
    const Case cases[] = {
        {0, {}},      {1, {1}},     {16, {1}},       {17, {2}},       {32, {2}},    {33, {4}},    {34, {3}},
        {47, {4}},    {48, {3}},    {49, {2, 4}},    {50, {1, 4}},    {56, {1, 4}}, {57, {2, 3}}, {64, {2, 3}},
        {65, {1, 3}}, {72, {1, 3}}, {73, {1, 2, 3}}, {86, {1, 2, 3}}, {87, {}},     {100, {}},
    };
    for (const Case &c : cases) {
        std::array<bool, 4> expected{};
        for (int j : c.threats)
            expected[static_cast<std::size_t>(j - 1)] = true;
        EXPECT_EQ(ThreatTargetsOf(c.R), expected) << "R = " << c.R;
    }
}

TEST(TriangleDistance, IsTheDistanceFromTheLineOfRelativeMotion)
{
    // Courses in every quadrant, slower and faster than the own ship, on every side of it.
    for (float course : {0.0f, 10.0f, 95.0f, 179.0f, 181.0f, 200.0f, 270.0f, 300.0f, 355.0f})
        for (float speed : {0.0f, 2.5f, 5.0f, 12.0f, 30.0f})
            for (float bearing : {0.0f, 30.0f, 135.0f, 190.0f, 280.0f, 340.0f})
                for (float range : {6.0f, 13.5f}) {
                    if (speed == 5.0f && course == 0.0f)
                        continue;   // no relative motion: below
                    EXPECT_NEAR(TriangleDistance(course, speed, 5.0f, bearing, range),
                                approachOf(course, speed, bearing, range).line, 2e-3)
                        << course << " " << speed << " " << bearing << " " << range;
                }
    EXPECT_EQ(TriangleDistance(0.0f, 5.0f, 5.0f, 45.0f, 10.0f), 0.0f);
    // A stopped target passes at its distance abeam of the own ship's track.
    EXPECT_NEAR(TriangleDistance(0.0f, 0.0f, 5.0f, 30.0f, 10.0f), 5.0f, 1e-4);
}

TEST_F(RandomTrafficTest, TheThreatDrawChoosesTheTargetsOnACollisionCourse)
{
    struct Case {
        float u;
        std::array<bool, 4> threats;
    };
    const Case cases[] = {
        {0.0f, {false, false, false, false}},   {0.16f, {true, false, false, false}},
        {0.17f, {false, true, false, false}},   {0.33f, {false, false, false, true}},
        {0.34f, {false, false, true, false}},   {0.87f, {false, false, false, false}},
        {0.999f, {false, false, false, false}},
    };
    for (const Case &c : cases) {
        platform::resetRandom();
        ScriptedDraws draws;
        draws.startGeometry({90, 200, 10, 300});
        draws.add({c.u});
        const RandomTraffic t = generate(2, draws);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(t.targets[j].IsThreat, c.threats[j]) << "u = " << c.u << ", target " << j + 1;
            if (t.targets[j].IsThreat) {
                EXPECT_LT(approachOf(t.targets[j]).line, 1e-3) << "u = " << c.u << ", target " << j + 1;
            }
        }
    }
}

TEST_F(RandomTrafficTest, AThreatMeetsTheOwnShipAndAStoppedOneLiesDeadAhead)
{
    for (float stop : {0.5f, 0.12f}) {
        ScriptedDraws draws;
        draws.startGeometry({90, 90, 90, 90});
        draws.add({0.16f});                  // target 1 is the threat
        draws.add({CollisionOn090, stop});   // its collision course, then the stop draw
        const RandomTraffic t = generate(1, draws);
        const RandomTarget &threat = t.targets[0];
        ASSERT_TRUE(threat.IsThreat);
        EXPECT_EQ(threat.StartRange, 10.0f);
        if (stop == 0.5f) {
            EXPECT_NEAR(threat.TrueCourse, 315.0f, 1e-3);
            EXPECT_NEAR(threat.TrueSpeed, SpeedOn090, 1e-4);
            EXPECT_EQ(threat.StartBearing, 90.0f);
            EXPECT_EQ(t.motions[1].IntendedCourse, 315);
            EXPECT_NEAR(approachOf(threat).hours, 2.0, 1e-3);
        } else {
            // P = 12 < 13: stopped, and moved to dead ahead of the own ship at its start range.
            EXPECT_EQ(threat.TrueSpeed, 0.0f);
            EXPECT_EQ(threat.TrueCourse, 0.0f);
            EXPECT_EQ(threat.StartBearing, 0.0f);
            EXPECT_EQ(t.motions[1].IntendedCourse, 0);
            EXPECT_EQ(t.motions[1].ActualSpeed, 0.0f);
            EXPECT_NEAR(t.positions[1].Lat, RandomOwnNorth + 10.0, 1e-9);
            EXPECT_NEAR(t.positions[1].Lon, RandomOwnEast, 1e-9);
        }
        EXPECT_LT(approachOf(threat).line, 1e-3);
    }
}

TEST_F(RandomTrafficTest, NonThreatsByLevel)
{
    // Level 1: any course and a speed below 20 kt, drawn after the collision course.
    {
        ScriptedDraws draws;
        draws.startGeometry({90, 90, 90, 90});
        draws.add({0.0f, CollisionOn090, 0.25f, 0.5f, 0.5f});
        const RandomTarget t = generate(1, draws).targets[0];
        EXPECT_FALSE(t.IsThreat);
        EXPECT_EQ(t.TrueCourse, 90.0f);
        EXPECT_EQ(t.TrueSpeed, 10.0f);
    }
    // Level 2: 15 degrees to port of the collision course, speed raised in steps of 0.3 times
    // the collision speed until it passes 1.1 nm clear. On 030 at 10 nm, A = 90: the collision
    // course is 270 at 5 sin 30 / sin 60 kt.
    {
        ScriptedDraws draws;
        draws.startGeometry({30, 90, 90, 90});
        draws.add({0.0f, 0.5f, 0.5f});
        const RandomTarget t = generate(2, draws).targets[0];
        const double V = 5.0 * std::sin(rad(30)) / std::sin(rad(60));
        EXPECT_NEAR(t.TrueCourse, 255.0f, 1e-3);
        const double steps = (t.TrueSpeed - V) / (0.3 * V);
        EXPECT_NEAR(steps, 3.0, 1e-3);
        EXPECT_GE(approachOf(t).closest, 1.1 - 1e-3);
        EXPECT_LT(approachOf(t.TrueCourse, 1.6 * V, t.StartBearing, 10).line, 1.1);   // a step less
    }
    // Level 3: the collision course turned by atan(1 / r) when the draw R3 is 1 more than a
    // multiple of 4, else by atan(0.5 / r); to starboard unless the second turn draw is 0; then
    // speed steps of 0.1 times the collision speed to a passing of 0.5 nm.
    struct Level3 {
        float R3, r2;
        double turn;
    };
    const double wide = std::atan(0.1) * 180.0 / Pi, narrow = std::atan(0.05) * 180.0 / Pi;
    for (const Level3 &c : {Level3{0.01f, 0.5f, wide}, Level3{0.05f, 0.5f, wide}, Level3{0.02f, 0.5f, narrow},
                            Level3{0.03f, 0.5f, narrow}, Level3{0.01f, 0.0f, -wide}}) {
        ScriptedDraws draws;
        draws.startGeometry({90, 90, 90, 90});
        draws.add({0.0f, CollisionOn090, c.R3, 0.7f, c.r2, 0.5f});
        const RandomTarget t = generate(3, draws).targets[0];
        EXPECT_NEAR(t.TrueCourse, 315.0 + c.turn, 1e-3) << c.R3 << " " << c.r2;
        const double steps = (t.TrueSpeed - SpeedOn090) / (0.1 * SpeedOn090);
        EXPECT_NEAR(steps, std::round(steps), 1e-3);
        EXPECT_GE(approachOf(t).closest, 0.5 - 1e-3);
    }
}

TEST_F(RandomTrafficTest, AStoppedTargetThatIsNoThreatStillPassesClear)
{
    // Stopped 10 nm off on 005 it would pass 0.87 nm off: at level 2 it keeps moving and passes
    // clear, at level 1 it stops.
    for (std::int16_t level : {1, 2}) {
        ScriptedDraws probe;
        probe.startGeometry({5, 90, 90, 90});
        probe.add({0.0f});
        // A = 90 is accepted at once for 005: V = 5 sin 5 / sin 85, relative speed above 10 / 3.
        probe.add({0.5f});
        if (level == 1)
            probe.add({0.5f, 0.5f});
        probe.add({0.05f});   // P = 5: the stop chance
        const RandomTarget t = generate(level, probe).targets[0];
        ASSERT_NEAR(t.StartBearing, 5.0f, 1e-4);
        if (level == 1) {
            EXPECT_EQ(t.TrueSpeed, 0.0f);
        } else {
            EXPECT_GT(t.TrueSpeed, 0.0f);
            EXPECT_GE(approachOf(t).closest, 1.1 - 1e-3);
        }
    }
}

TEST_F(RandomTrafficTest, TheOwnShipAndTheTargetsStartAsTheyAlwaysDo)
{
    platform::randomize(43200.0);
    const RandomTraffic t = GenerateRandomTraffic(3, [] { return platform::rnd(); });
    const VesselMotion &own = t.motions[0];
    EXPECT_EQ(own.ActualCourse, 0.0f);
    EXPECT_EQ(own.IntendedCourse, 0);
    EXPECT_EQ(own.ActualSpeed, 5.0f);
    EXPECT_EQ(own.IntendedSpeed, 5.0f);
    EXPECT_EQ(own.VesselType, 0.1);
    EXPECT_EQ(t.positions[0].Lat, 1000.0);
    EXPECT_EQ(t.positions[0].Lon, 1000.0);
    for (std::size_t j = 1; j <= 4; ++j) {
        const RandomTarget &g = t.targets[j - 1];
        const VesselMotion &m = t.motions[j];
        EXPECT_EQ(m.VesselType, 0.1);
        EXPECT_EQ(m.ActualCourse, g.TrueCourse);
        EXPECT_EQ(m.ActualSpeed, g.TrueSpeed);
        EXPECT_EQ(m.IntendedSpeed, g.TrueSpeed);
        EXPECT_NEAR(t.positions[j].Lat, 1000.0 + g.StartRange * std::cos(rad(g.StartBearing)), 1e-4);
        EXPECT_NEAR(t.positions[j].Lon, 1000.0 + g.StartRange * std::sin(rad(g.StartBearing)), 1e-4);
    }
    EXPECT_EQ(testsupport::errorOf([] { GenerateRandomTraffic(0, [] { return 0.5f; }); }),
              platform::err::InvalidProcedureCall);
}

TEST_F(RandomTrafficTest, DrawsThatNeverWorkOutEndInStoppedTargetsThatKeepThePromise)
{
    // A source stuck on one value finds no start range, or no collision course, ever.
    for (float u : {0.0f, 0.5f, 0.99999994f})
        for (std::int16_t level : {1, 2, 3}) {
            const RandomTraffic t = GenerateRandomTraffic(level, [u] { return u; });
            for (const RandomTarget &g : t.targets) {
                EXPECT_GE(g.StartRange, 6.0f);
                EXPECT_LE(g.StartRange, 16.0f);
                EXPECT_GE(g.TrueCourse, 0.0f);
                EXPECT_LT(g.TrueCourse, 360.0f);
                if (g.IsThreat) {
                    EXPECT_LT(approachOf(g).line, 1e-3) << u << " " << level;
                } else {
                    EXPECT_GE(approachOf(g).closest, ClearanceOfLevel(level) - 1e-3) << u << " " << level;
                }
            }
        }
}

TEST_F(RandomTrafficTest, TenThousandExercisesAtEachLevelKeepTheirPromises)
{
    const auto started = std::chrono::steady_clock::now();
    for (std::int16_t level : {1, 2, 3}) {
        const double clearance = ClearanceOfLevel(level);
        int threats = 0, stopped = 0, failures = 0;
        for (int n = 0; n < 10000 && failures < 10; ++n) {
            // Seeds as the clock gives them, a few seconds apart over a day.
            platform::randomize(n * 8.64 + level * 0.25);
            const RandomTraffic t = GenerateRandomTraffic(level, [] { return platform::rnd(); });
            for (std::size_t j = 1; j <= 4; ++j) {
                const RandomTarget &g = t.targets[j - 1];
                const VesselMotion &m = t.motions[j];
                bool ok = m.IntendedCourse >= 0 && m.IntendedCourse <= 359 && m.ActualCourse >= 0.0f
                          && m.ActualCourse < 360.0f && g.TrueSpeed >= 0.0f && g.TrueSpeed < 100.0f
                          && g.StartRange >= 6.0f && g.StartRange <= 16.0f;
                const Approach a = approachOf(g);
                if (g.IsThreat) {
                    ++threats;
                    stopped += g.TrueSpeed == 0.0f;
                    // On the line of relative motion, closing, and met within three hours when
                    // moving (a stopped one within 16 / 5 hours).
                    ok = ok && a.line < 2e-3 && a.hours > 0.0 && a.hours <= (g.TrueSpeed == 0.0f ? 3.2 : 3.0 + 1e-3);
                    if (g.TrueSpeed == 0.0f)
                        ok = ok && g.StartBearing == 0.0f;
                } else {
                    ok = ok && a.closest >= clearance - 1e-3;
                }
                if (!ok) {
                    ++failures;
                    ADD_FAILURE() << "level " << level << ", exercise " << n << ", target " << j << ": course "
                                  << g.TrueCourse << " (" << m.IntendedCourse << "), speed " << g.TrueSpeed
                                  << ", bearing " << g.StartBearing << ", range " << g.StartRange << ", threat "
                                  << g.IsThreat << ", CPA " << a.closest << " after " << a.hours << " h";
                }
            }
        }
        // About 0.9 threats an exercise, and some of them stopped.
        EXPECT_GT(threats, 7000) << "level " << level;
        EXPECT_GT(stopped, 0) << "level " << level;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("seconds", std::to_string(seconds));
}
