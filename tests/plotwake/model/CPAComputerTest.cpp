// The CPA computer's arithmetic: plotting problems worked out on the plot (each target's true
// course and speed chosen first, its two sightings taken from where it then was), the edge
// cases of the relative-motion triangle, the entry checks, and the texts shown.
#include "plotwake/model/CPAComputer.h"

#include "platform/RuntimeError.h"
#include "platform/TimeFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modRadar;

namespace {

constexpr double MinutesPerDay = 1440.0;

double clock(int h, int m, int s = 0)
{
    return (h * 3600 + m * 60 + s) / 86400.0;
}

Sighting at(float bearing, float range, double time)
{
    return Sighting{bearing, range, time};
}

SightingEntry entry(const char *h, const char *m, const char *s, const char *bearing, const char *range)
{
    return SightingEntry{QString::fromLatin1(h), QString::fromLatin1(m), QString::fromLatin1(s),
                         QString::fromLatin1(bearing), QString::fromLatin1(range)};
}

// The angle between two bearings, 0 to 180.
double apart(double a, double b)
{
    const double d = std::fabs(std::fmod(a - b + 720.0, 360.0));
    return d > 180.0 ? 360.0 - d : d;
}

}   // namespace

// Each problem as it was plotted: the own ship's and the target's true motion, the two
// sightings six minutes apart that follow from them, and what the plot gives.
TEST(CPAComputerTest, PlottingProblemsGiveTheTargetsTrueCourseAndSpeed)
{
    const struct {
        const char *name;
        float ownCourse, ownSpeed;
        Sighting first, second;
        float drm, srm, cpa, bcpa;
        double tcpa;   // minutes after the second sighting
        float course, speed;
    } problems[] = {
        // Own 000 at 10 kn; target 6 nm on the starboard beam steering 270 at 10 kn. It closes
        // along 225 at 14.14 kn and passes 4.24 nm off on 135, 18 minutes after noon.
        {"crossing from starboard", 0, 10, at(90, 6, clock(12, 0)), at(101.3099f, 5.0990f, clock(12, 6)), 225, 14.142f,
         4.2426f, 135, 12.0, 270, 10},
        // Own 090 at 12 kn; target 4 nm dead north steering 045 at 20 kn. Its relative motion
        // (008.6 at 14.3 kn) leads away: the CPA of 0.60 nm on 278.6 was 22.6 minutes ago.
        {"fast target drawing ahead", 90, 12, at(0, 4, clock(12, 0)), at(2.2657f, 5.4184f, clock(12, 6)), 8.613f,
         14.303f, 0.5991f, 278.613f, -22.590, 45, 20},
        // Own 090 at 10 kn; target on 045 at 7.07 nm steering 180 at 10 kn: a steady true bearing
        // of 045 (315 relative) closing at 14.14 kn, collision 24 minutes after the second sighting.
        {"steady bearing, own course 090", 90, 10, at(45, 7.0711f, clock(12, 0)), at(45, 5.6569f, clock(12, 6)), 225,
         14.142f, 0.0f, -1, 24.0, 180, 10},
        // Own 000 at 10 kn; a target dead ahead at 6 nm steering 180 at 10 kn, head on: the two
        // courses are exactly opposite.
        {"head on", 0, 10, at(0, 6, clock(12, 0)), at(0, 4, clock(12, 6)), 180, 20, 0.0f, -1, 12.0, 180, 10},
    };
    for (const auto &p : problems) {
        SCOPED_TRACE(p.name);
        const CPAResult r = SolveTwoSightings(p.first, p.second, p.ownCourse, p.ownSpeed);
        EXPECT_NEAR(apart(r.DRM, p.drm), 0.0, 0.05);
        EXPECT_NEAR(r.SRM, p.srm, 0.005);
        EXPECT_NEAR(r.CPA, p.cpa, 0.001);
        if (p.bcpa >= 0) {
            EXPECT_NEAR(apart(r.BCPA, p.bcpa), 0.0, 0.05);
        }
        EXPECT_NEAR(r.TCPA, p.tcpa, 0.01);
        EXPECT_NEAR(r.TimeOfCPA, p.second.time + p.tcpa / MinutesPerDay, 0.02 / MinutesPerDay);
        EXPECT_NEAR(apart(r.TargetCourse, p.course), 0.0, 0.05);
        EXPECT_NEAR(r.TargetSpeed, p.speed, 0.005);
        EXPECT_EQ(r.OwnCourse, p.ownCourse);
        EXPECT_EQ(r.OwnSpeed, p.ownSpeed);
        // Every direction shown is a true one within 0 to under 360.
        for (float d : {r.DRM, r.BCPA, r.TargetCourse}) {
            EXPECT_GE(d, 0.0f);
            EXPECT_LT(d, 360.0f);
        }
    }
}

TEST(CPAComputerTest, ShownTextsOfTheCrossingProblem)
{
    const CPAResult r = SolveTwoSightings(at(90, 6, clock(12, 0)), at(101.3099f, 5.0990f, clock(12, 6)), 0, 10);
    const CPATexts t = CPAResultTexts(r);
    EXPECT_EQ(t.DRM, QStringLiteral("225"));
    EXPECT_EQ(t.SRM, QStringLiteral("14.1"));
    EXPECT_EQ(t.CPA, QStringLiteral("4.24 NM"));
    EXPECT_EQ(t.BCPA, QStringLiteral("135"));
    EXPECT_EQ(t.TimeOfCPA, QStringLiteral("12:18:00"));
    EXPECT_EQ(t.TargetCourse, QStringLiteral("270"));
    EXPECT_EQ(t.TargetSpeed, QStringLiteral("10.0"));
    EXPECT_EQ(t.OwnCourse, QStringLiteral("000"));
    EXPECT_EQ(t.OwnSpeed, QStringLiteral("10.0"));
}

// A target astern overtaking a hair west of north: its relative motion and its course lie
// between 359.5 and 360, and are shown 000.
TEST(CPAComputerTest, AnglesThatRoundTo360AreShownAs000)
{
    const CPAResult r = SolveTwoSightings(at(180, 5, clock(12, 0)), at(180.0716197f, 4.0000031f, clock(12, 6)), 0, 10);
    ASSERT_GE(r.DRM, 359.5f);
    ASSERT_LT(r.DRM, 360.0f);
    ASSERT_GE(r.TargetCourse, 359.5f);
    const CPATexts t = CPAResultTexts(r);
    EXPECT_EQ(t.DRM, QStringLiteral("000"));
    EXPECT_EQ(t.TargetCourse, QStringLiteral("000"));
    EXPECT_EQ(t.SRM, QStringLiteral("10.0"));
    EXPECT_EQ(t.TargetSpeed, QStringLiteral("20.0"));
}

TEST(CPAComputerTest, SixMinutesAndOneMileApartIsTenKnotsAndTheTimeOfCPAFollowsTheSecondSighting)
{
    // Own 000 at 10 kn; a target dead ahead closing from 6 to 5 nm in six minutes.
    const CPAResult r = SolveTwoSightings(at(0, 6, clock(11, 54)), at(0, 5, clock(12, 0)), 0, 10);
    EXPECT_EQ(CPAResultTexts(r).SRM, QStringLiteral("10.0"));
    EXPECT_NEAR(r.SRM, 10.0f, 1e-3);
    // 5 nm at 10 kn: 30 minutes after the second sighting at noon.
    EXPECT_NEAR(r.TCPA, 30.0, 1e-3);
    EXPECT_EQ(CPAResultTexts(r).TimeOfCPA, QStringLiteral("12:30:00"));
    EXPECT_EQ(CPAResultTexts(r).CPA, QStringLiteral(".00 NM"));
}

TEST(CPAComputerTest, ASteadyBearingWithClosingRangeIsACollisionCourse)
{
    for (const float own : {0.0f, 37.0f, 90.0f, 271.0f}) {
        SCOPED_TRACE(own);
        const CPAResult r = SolveTwoSightings(at(120, 8, clock(9, 0)), at(120, 6.5f, clock(9, 9)), own, 14);
        EXPECT_NEAR(r.CPA, 0.0f, 1e-4);
        EXPECT_NEAR(apart(r.DRM, 300), 0.0, 0.01);   // straight down the line of sight
        EXPECT_GT(r.TCPA, 0.0);
    }
}

TEST(CPAComputerTest, OwnCourse090TurnsTrueBearing045Into315RelativeAndGivesTrueResults)
{
    // A target that lies still on 045 true: relative to a ship steering 090 it is on 315 and
    // moves straight astern (270 true, 180 relative), at the own speed.
    const double h = 6.0 / 60.0;
    const double n0 = 5, e0 = 5;              // 7.07 nm on 045
    const double n1 = n0, e1 = e0 - 12 * h;   // own ship made 1.2 nm east
    const auto r1 = static_cast<float>(std::hypot(n1, e1));
    const auto b1 = static_cast<float>(std::atan2(e1, n1) * 180.0 / M_PI);
    const CPAResult r = SolveTwoSightings(at(45, 7.0711f, clock(12, 0)), at(b1, r1, clock(12, 6)), 90, 12);
    EXPECT_NEAR(apart(r.DRM, 270), 0.0, 0.05);   // true, not relative (180)
    EXPECT_NEAR(r.SRM, 12.0f, 0.01);
    EXPECT_NEAR(r.CPA, 5.0f, 0.001);            // passes 5 nm north of it
    EXPECT_NEAR(apart(r.BCPA, 0), 0.0, 0.05);   // the CPA is due north (270 relative)
    EXPECT_NEAR(r.TargetSpeed, 0.0f, 0.05);
}

TEST(CPAComputerTest, ATargetDrawingAwayHasANegativeTCPAAndATimeOfCPABeforeTheSecondSighting)
{
    // Own 000 at 10 kn overtaken by a target on 135 at 3 nm, then 4 nm on 130: it draws away.
    const CPAResult r = SolveTwoSightings(at(135, 3, clock(12, 0)), at(130, 4, clock(12, 12)), 0, 10);
    EXPECT_LT(r.TCPA, 0.0);
    EXPECT_LT(r.TimeOfCPA, clock(12, 12));
    EXPECT_EQ(CPAResultTexts(r).TimeOfCPA, platform::formatTimeOfDay(clock(12, 12) + r.TCPA / MinutesPerDay));
}

TEST(CPAComputerTest, ATimeOfCPABeforeMidnightIsShownAsThatTimeOfDay)
{
    // Sightings just after midnight of a target whose CPA was before it.
    const CPAResult r = SolveTwoSightings(at(180, 2.4f, clock(0, 4)), at(180, 3, clock(0, 10)), 0, 10);
    ASSERT_NEAR(r.TCPA, -30.0, 1e-3);   // 3 nm astern, opening at 6 kn
    EXPECT_EQ(CPAResultTexts(r).TimeOfCPA, QStringLiteral("23:40:00"));
}

TEST(CPAComputerTest, WithoutRelativeMotionTheTargetKeepsStationWithTheOwnShip)
{
    const CPAResult r = SolveTwoSightings(at(200, 3, clock(12, 0)), at(200, 3, clock(12, 6)), 123, 11.5f);
    EXPECT_EQ(r.SRM, 0.0f);
    EXPECT_NEAR(r.TargetCourse, 123.0f, 0.01);
    EXPECT_NEAR(r.TargetSpeed, 11.5f, 1e-4);
    EXPECT_EQ(r.BCPA, 200.0f);
    EXPECT_EQ(r.CPA, 3.0f);   // it stays at its present range
    const CPATexts t = CPAResultTexts(r);
    EXPECT_EQ(t.TimeOfCPA, QStringLiteral("00:00:00"));
    EXPECT_EQ(t.TargetCourse, QStringLiteral("123"));
    EXPECT_EQ(t.TargetSpeed, QStringLiteral("11.5"));
    EXPECT_EQ(t.CPA, QStringLiteral("3.00 NM"));
}

TEST(CPAComputerTest, AStoppedTargetHasSpeedZeroAndCourseZero)
{
    // Dead ahead, closing at exactly the own speed: it lies still (a buoy).
    const CPAResult r = SolveTwoSightings(at(0, 5, clock(12, 0)), at(0, 4, clock(12, 6)), 0, 10);
    const CPATexts t = CPAResultTexts(r);
    EXPECT_EQ(t.TargetSpeed, QStringLiteral(".0"));
    EXPECT_EQ(t.TargetCourse, QStringLiteral("000"));
    EXPECT_EQ(t.TimeOfCPA, QStringLiteral("12:30:00"));
    EXPECT_EQ(t.DRM, QStringLiteral("180"));
}

TEST(CPAComputerTest, AStoppedOwnShipOrSightingsOutOfOrderAreRefusedWithTheirReason)
{
    try {
        SolveTwoSightings(at(90, 6, clock(12, 0)), at(95, 5, clock(12, 6)), 0, 0);
        ADD_FAILURE() << "a stopped own ship was computed";
    } catch (const platform::RuntimeError &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("stopped"))) << e.description().toStdString();
    }
    try {
        SolveTwoSightings(at(90, 6, clock(12, 6)), at(95, 5, clock(12, 6)), 0, 10);
        ADD_FAILURE() << "two sightings at one time were computed";
    } catch (const platform::RuntimeError &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("later"))) << e.description().toStdString();
    }
}

TEST(CPAComputerTest, EntryChecks)
{
    const SightingEntry first = entry("12", "00", "00", "45", "8");
    const SightingEntry second = entry("12", "06", "00", "44.5", "7");
    const struct {
        const char *why;
        SightingEntries entries;
        bool ok;
    } cases[] = {
        {"complete", {first, second}, true},
        {"bearing 360", {first, entry("12", "06", "00", "360", "7")}, false},
        {"bearing 359.9", {first, entry("12", "06", "00", "359.9", "7")}, true},
        {"bearing 0", {entry("12", "00", "00", "0", "8"), second}, true},
        {"no bearing", {entry("12", "00", "00", "", "8"), second}, false},
        {"bearing not a number", {entry("12", "00", "00", "4.5.", "8"), second}, false},
        {"range 0", {first, entry("12", "06", "00", "44.5", "0")}, false},
        {"range 36", {first, entry("12", "06", "00", "44.5", "36")}, true},
        {"range 36.01", {first, entry("12", "06", "00", "44.5", "36.01")}, false},
        {"no range", {entry("12", "00", "00", "45", ""), second}, false},
        {"second earlier", {first, entry("11", "59", "59", "44.5", "7")}, false},
        {"second at the same time", {first, entry("12", "00", "00", "44.5", "7")}, false},
        {"first at 00:00:00", {entry("00", "00", "00", "45", "8"), second}, false},
        {"second at 24:00:00", {first, entry("24", "00", "00", "44.5", "7")}, false},
        {"an empty minutes box", {first, entry("12", "", "00", "44.5", "7")}, false},
        {"one second apart", {first, entry("12", "00", "01", "44.5", "7")}, true},
    };
    for (const auto &c : cases) {
        SightingTimes times;
        EXPECT_EQ(CheckCPAInputs(c.entries, times), c.ok) << c.why;
    }
}

TEST(CPAComputerTest, TheCheckKeepsTheTimesItReachedAndTheComputationTakesTheBoxesAsTheyStand)
{
    SightingTimes times;
    SightingEntries entries{entry("12", "00", "00", "90", "6"), entry("12", "06", "00", "101.3099", "5.0990")};
    ASSERT_TRUE(CheckCPAInputs(entries, times));
    EXPECT_EQ(times[0], QStringLiteral("12:00:00"));
    EXPECT_EQ(times[1], QStringLiteral("12:06:00"));
    EXPECT_NEAR(ComputeCPA(entries, 0, 10).SRM, 14.142f, 0.005);

    // A time typed after the check counts at once: twice the time, half the speed.
    entries[1].minute = QStringLiteral("12");
    EXPECT_NEAR(ComputeCPA(entries, 0, 10).SRM, 14.142f / 2, 0.005);
    // A check that stops at a bearing leaves the kept times alone.
    entries[0].bearing = QStringLiteral("360");
    EXPECT_FALSE(CheckCPAInputs(entries, times));
    EXPECT_EQ(times[1], QStringLiteral("12:06:00"));
    entries[0].bearing = QStringLiteral("90");
    ASSERT_TRUE(CheckCPAInputs(entries, times));
    EXPECT_EQ(times[1], QStringLiteral("12:12:00"));
}

TEST(CPAComputerTest, ScreenBearingsOfAHeadsUpPictureAreRelative)
{
    EXPECT_EQ(TrueBearingOfScreenBearing(45, true, 90), 45.0f);
    EXPECT_EQ(TrueBearingOfScreenBearing(45, false, 90), 135.0f);
    EXPECT_EQ(TrueBearingOfScreenBearing(300, false, 100), 40.0f);
    EXPECT_EQ(TrueBearingOfScreenBearing(0, false, 0), 0.0f);
}
