#include "common/modShoalmarkCommon.h"
#include "support/ScriptedResponder.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace modShoalmarkCommon;

TEST(GetVector, BearingAndDistanceInEveryQuadrant)
{
    const struct {
        double n, e;
        float bearing;
        double distance;
    } cases[] = {
        {1, 1, 45, std::sqrt(2.0)},
        {-1, 1, 135, std::sqrt(2.0)},
        {-1, -1, 225, std::sqrt(2.0)},
        {1, -1, 315, std::sqrt(2.0)},
        {0, -2, 270, 2},
        {0, 0, 0, 0},
        {3, 0, 0, 3},
        {0, 4, 90, 4},
        {-5, 0, 180, 5},
        {2, std::sqrt(12.0), 60, 4},
    };
    for (const auto &c : cases) {
        float bearing = -1;
        double distance = -1;
        EXPECT_EQ(GetVector({0, 0}, {c.n, c.e}, bearing, distance), 0);
        EXPECT_NEAR(bearing, c.bearing, 1e-4) << c.n << "," << c.e;
        EXPECT_NEAR(distance, c.distance, 1e-12) << c.n << "," << c.e;
    }
}

TEST(GetVector, FromAPointOtherThanTheOrigin)
{
    float bearing = 0;
    double distance = 0;
    GetVector({10, 10}, {9, 11}, bearing, distance);
    EXPECT_NEAR(bearing, 135, 1e-4);
}

TEST(GetVector, BearingJustWestOfNorthStaysBelow360)
{
    float bearing = 0;
    double distance = 0;
    GetVector({0, 0}, {1, -1e-9}, bearing, distance);
    EXPECT_GE(bearing, 0.0f);
    EXPECT_LT(bearing, 360.0f);
}

TEST(GetVector, CoordinateThatIsNotANumber)
{
    testsupport::ScriptedResponder responder;
    float bearing = 123;
    double distance = 0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(GetVector({0, 0}, {nan, 1}, bearing, distance), -9);
    EXPECT_EQ(bearing, 123.0f);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Radians not set in GetVector"));
    EXPECT_EQ(responder.lastMessage().buttons, platform::MsgButtons::OK);
    EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::None);
}

TEST(VectorEndPoint, AlongABearing)
{
    const struct {
        float bearing;
        double distance, n, e;
    } cases[] = {
        {90, 2, 0, 2}, {0, 3, 3, 0}, {180, 1, -1, 0}, {270, 1.5, 0, -1.5}, {45, std::sqrt(2.0), 1, 1},
    };
    for (const auto &c : cases) {
        VesselPosition end;
        VectorEndPoint({0, 0}, end, c.bearing, c.distance);
        EXPECT_NEAR(end.Lat, c.n, 1e-9) << c.bearing;
        EXPECT_NEAR(end.Lon, c.e, 1e-9) << c.bearing;
    }
    VesselPosition end;
    VectorEndPoint({5, -3}, end, 90, 2);
    EXPECT_NEAR(end.Lat, 5, 1e-12);
    EXPECT_NEAR(end.Lon, -1, 1e-12);
}

namespace {
struct Solution {
    float cpa = -1, bcpa = -1, srm = -1, drm = -1;
    double tcpa = -1;
};
Solution solve(float tCourse, float tSpeed, float oCourse, float oSpeed, float bearing, float range,
               double timeBase = 0)
{
    Solution s;
    SolveRelativeMotion(tCourse, tSpeed, oCourse, oSpeed, bearing, range, timeBase, s.cpa, s.bcpa, s.srm, s.drm,
                        s.tcpa);
    return s;
}
struct BearingModeGuard {
    ~BearingModeGuard() { resetGlobals(); }
};
}   // namespace

TEST(SolveRelativeMotion, DirectionAndSpeedOfRelativeMotion)
{
    BearingModeGuard guard;
    const struct {
        const char *mode;
        float tC, tS, oC, oS, srm, drm;
    } cases[] = {
        {"", 90, 10, 0, 10, 14.1421f, 135},   // crossing from the west
        {"COURSE", 90, 10, 0, 10, 14.1421f, 135},
        {"", 270, 10, 0, 10, 14.1421f, 225},
        {"", 90, 10, 0, 0, 10, 90},   // own ship stopped: the target's own motion
        {"", 200, 7, 0, 0, 7, 200},
        {"COURSE", 180, 10, 0, 10, 20, 180},   // meeting head-on
        {"COURSE", 0, 5, 0, 15, 10, 180},      // overtaking a slower ship: falls back
        {"", 90, 5, 90, 15, 10, 180},          // same on 090, relative to own course: astern
        {"COURSE", 90, 5, 90, 15, 10, 270},
        {"", 0, 10, 270, 10, 14.1421f, 135},   // own course above the true DRM (45): wrapped
    };
    for (const auto &c : cases) {
        BearingMode = QString::fromLatin1(c.mode);
        const Solution s = solve(c.tC, c.tS, c.oC, c.oS, 45, 5);
        EXPECT_NEAR(s.srm, c.srm, 1e-3) << c.tC << " " << c.oC << " " << c.mode;
        EXPECT_NEAR(s.drm, c.drm, 1e-2) << c.tC << " " << c.oC << " " << c.mode;
    }
}

TEST(SolveRelativeMotion, ClosestPointOfApproach)
{
    BearingModeGuard guard;
    BearingMode = QStringLiteral("COURSE");
    // Target dead ahead at 10 nm drifting on 190 relative to us: CPA 10 sin 10 degrees, BCPA 280.
    // A target on 190 at 10 kt with the own ship stopped gives exactly that relative motion.
    const Solution s = solve(190, 10, 0, 0, 0, 10, 100);
    EXPECT_NEAR(s.drm, 190, 1e-3);
    EXPECT_NEAR(s.cpa, 10 * std::sin(10 * M_PI / 180), 1e-3);
    EXPECT_NEAR(s.cpa, 1.74, 0.01);
    EXPECT_NEAR(s.bcpa, 280, 1e-3);
    // Minutes to CPA: 10 cos 10 degrees nm at 10 kt, added to the base.
    EXPECT_NEAR(s.tcpa, 100 + 10 * std::cos(10 * M_PI / 180) / 10 * 60, 1e-2);
}

TEST(SolveRelativeMotion, PassedTargetHasNegativeMinutes)
{
    BearingModeGuard guard;
    BearingMode = QStringLiteral("COURSE");
    // Target astern at 2 nm moving away astern: its CPA lies in the past.
    const Solution s = solve(180, 10, 0, 0, 180, 2, 30);
    EXPECT_NEAR(s.cpa, 0, 1e-3);
    EXPECT_NEAR(s.tcpa, 30 - 2.0 / 10 * 60, 1e-2);
}

TEST(SolveRelativeMotion, NoRelativeMotion)
{
    BearingModeGuard guard;
    for (const float speed : {0.0f, 12.0f}) {
        const Solution s = solve(45, speed, 45, speed, 123, 4.5f, 7);
        EXPECT_EQ(s.srm, 0.0f) << speed;
        EXPECT_EQ(s.cpa, 4.5f);
        EXPECT_EQ(s.bcpa, 123.0f);
        EXPECT_EQ(s.tcpa, 7.0);
        EXPECT_EQ(s.drm, 0.0f);
    }
    // Nearly the same motion: below 0.001 kt counts as none.
    const Solution s = solve(45, 12.0005f, 45, 12, 10, 3, 1);
    EXPECT_LT(s.srm, 0.001f);
    EXPECT_EQ(s.cpa, 3.0f);
    EXPECT_EQ(s.bcpa, 10.0f);
    EXPECT_EQ(s.drm, 0.0f);
}

namespace {
// The cosine SolveRelativeMotion works out before it limits it to -1..1, computed the same way,
// so that the test below can show its inputs really go beyond the limits.
float cosineBeforeTheLimit(float tC, float tS, float oC, float oS)
{
    float d = std::fabs(tC - oC);
    if (d > 180.0f)
        d = 360.0f - d;
    const double c = static_cast<float>(std::cos(d * 0.017453292f));
    const float r = static_cast<float>(std::sqrt(double(tS) * tS + double(oS) * oS - 2.0 * oS * tS * c));
    return static_cast<float>((double(oS) * oS - double(tS) * tS + double(r) * r) / (2.0 * oS * r));
}
}   // namespace

TEST(SolveRelativeMotion, CosineRoundedOutsideItsRangeIsClamped)
{
    BearingModeGuard guard;
    BearingMode = QStringLiteral("COURSE");
    // Courses in line, the target faster: single precision puts the cosine just beyond +1
    // (meeting) or -1 (same course). Unlimited, the angle would be NaN.
    const struct {
        float tC, tS, oC, oS, srm, drm;
    } cases[] = {
        {180, 15.7f, 0, 1, 16.7f, 180},   // meeting: the target closes on its own course
        {270, 15.7f, 90, 1, 16.7f, 270}, {180, 1.4f, 0, 1, 2.4f, 180},
        {0, 13.1f, 0, 5.1f, 8, 0},   // same course, faster target: it draws ahead
        {90, 13.1f, 90, 5.1f, 8, 90},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tC << " at " << c.tS << ", own " << c.oC << " at " << c.oS);
        const float x = cosineBeforeTheLimit(c.tC, c.tS, c.oC, c.oS);
        ASSERT_TRUE(x > 1.0f || x < -1.0f) << "these inputs no longer reach the limit: " << x;
        const Solution s = solve(c.tC, c.tS, c.oC, c.oS, 90, 6);
        EXPECT_NEAR(s.srm, c.srm, 1e-4);
        ASSERT_FALSE(std::isnan(s.drm));
        EXPECT_NEAR(std::remainder(s.drm - c.drm, 360.0f), 0.0f, 1e-3) << s.drm;
        EXPECT_GE(s.drm, 0.0f);
        EXPECT_LT(s.drm, 360.0f);
        EXPECT_FALSE(std::isnan(s.cpa));
        EXPECT_FALSE(std::isnan(s.bcpa));
    }

    // Nearly parallel courses at very different speeds give a cosine of exactly +-1 in single
    // precision (the limits themselves); the result must be a number, never NaN.
    for (const float tc : {0.001f, 359.999f, 180.001f, 179.999f}) {
        EXPECT_EQ(std::fabs(cosineBeforeTheLimit(tc, 3, 0, 17)), 1.0f) << tc;
        const Solution s = solve(tc, 3, 0, 17, 90, 6);
        EXPECT_FALSE(std::isnan(s.drm)) << tc;
        EXPECT_FALSE(std::isnan(s.cpa)) << tc;
        EXPECT_GE(s.drm, 0.0f);
        EXPECT_LT(s.drm, 360.0f);
    }
}

TEST(AppFolder, EndsWithASlash)
{
    EXPECT_TRUE(AppFolder().endsWith('/'));
    overrideAppFolder(QStringLiteral("/tmp/some folder"));
    EXPECT_EQ(AppFolder(), QStringLiteral("/tmp/some folder/"));
    overrideAppFolder(QStringLiteral("/tmp/x/"));
    EXPECT_EQ(AppFolder(), QStringLiteral("/tmp/x/"));
    overrideAppFolder(QString());
    EXPECT_EQ(AppFolder(), QCoreApplication::applicationDirPath() + '/');
}

TEST(WrapDegrees, OneCorrectionEachWay)
{
    const struct {
        float in, out;
    } singles[] = {
        {0, 0}, {359.5f, 359.5f}, {360, 0}, {370.25f, 10.25f}, {-0.5f, 359.5f}, {-350, 10}, {719, 359},
    };
    for (const auto &c : singles)
        EXPECT_FLOAT_EQ(wrapDegrees(c.in), c.out) << c.in;
    const struct {
        int in, out;
    } wholes[] = {{0, 0}, {359, 359}, {360, 0}, {365, 5}, {-1, 359}, {-359, 1}, {725, 365}};
    for (const auto &c : wholes)
        EXPECT_EQ(wrapDegrees(c.in), c.out) << c.in;
}

TEST(AngleText, ThreeDigitsFrom000To359)
{
    const struct {
        double degrees;
        const char *text;
    } cases[] = {
        {0, "000"},         {5, "005"},   {45.4, "045"}, {45.5, "046"}, {359, "359"}, {359.49, "359"}, {359.5, "000"},
        {359.99999, "000"}, {360, "000"}, {365, "005"},  {-0.4, "000"}, {-5, "355"},  {720.2, "000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AngleText(c.degrees), QString::fromLatin1(c.text)) << c.degrees;
        EXPECT_EQ(AngleText(static_cast<float>(c.degrees)), QString::fromLatin1(c.text)) << c.degrees;
    }
    // A Single a hair below 360, as single precision leaves a bearing just west of north.
    EXPECT_EQ(AngleText(std::nextafter(360.0f, 0.0f)), QStringLiteral("000"));
    EXPECT_EQ(AngleText(360), QStringLiteral("000"));
    EXPECT_EQ(AngleText(90), QStringLiteral("090"));
    EXPECT_EQ(AngleText(std::numeric_limits<float>::quiet_NaN()), QStringLiteral("NaN"));
}
