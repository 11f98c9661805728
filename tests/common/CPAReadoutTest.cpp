// The CPA readout of both programs' CPA data windows: encounters plotted by hand, each also
// checked against the relative motion worked out with vectors (relative velocity = target's
// minus own, the CPA where the relative track passes nearest the own ship), and the texts in
// the land simulator's and the plotting simulator's number patterns.
#include "common/CPAReadout.h"
#include "common/modShoalmarkCommon.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace modShoalmarkCommon;

namespace {

// The patterns of the land simulator's frmCPAInfo and of the plotting simulator's CPA panel.
const CPAReadoutFormats Land{
    .Speed = QStringLiteral("#0.0"), .SRM = QStringLiteral("##0.0"), .Minutes = QStringLiteral("#0.0")};
const CPAReadoutFormats Plot{
    .Speed = QStringLiteral("##.0"), .SRM = QStringLiteral("###.0"), .Minutes = QStringLiteral("##.0")};

struct Texts {
    const char *targetCourse, *targetSpeed, *yourCourse, *yourSpeed, *cpa, *bcpa, *srm, *drm, *tcpa;
};

void expectTexts(const CPAReadoutTexts &t, const Texts &e)
{
    EXPECT_EQ(t.TargetCourse, QString::fromLatin1(e.targetCourse));
    EXPECT_EQ(t.TargetSpeed, QString::fromLatin1(e.targetSpeed));
    EXPECT_EQ(t.YourCourse, QString::fromLatin1(e.yourCourse));
    EXPECT_EQ(t.YourSpeed, QString::fromLatin1(e.yourSpeed));
    EXPECT_EQ(t.CPA, QString::fromLatin1(e.cpa));
    EXPECT_EQ(t.BCPA, QString::fromLatin1(e.bcpa));
    EXPECT_EQ(t.SRM, QString::fromLatin1(e.srm));
    EXPECT_EQ(t.DRM, QString::fromLatin1(e.drm));
    EXPECT_EQ(t.TCPA, QString::fromLatin1(e.tcpa));
}

// The angle between two directions, 0 to 180.
double apart(double a, double b)
{
    const double d = std::fabs(std::fmod(a - b + 720.0, 360.0));
    return d > 180.0 ? 360.0 - d : d;
}

double degrees(double east, double north)
{
    return std::fmod(std::atan2(east, north) * 180.0 / M_PI + 360.0, 360.0);
}

// The readout worked out with vectors, for the courses and speeds given.
struct Plotted {
    double srm, drmTrue, cpa, bcpa, minutes;
};
Plotted plot(const VesselPosition &ownAt, float ownCourse, float ownSpeed, const VesselPosition &targetAt,
             float targetCourse, float targetSpeed)
{
    const double rad = M_PI / 180.0;
    const double vN = targetSpeed * std::cos(targetCourse * rad) - ownSpeed * std::cos(ownCourse * rad);
    const double vE = targetSpeed * std::sin(targetCourse * rad) - ownSpeed * std::sin(ownCourse * rad);
    const double pN = targetAt.Lat - ownAt.Lat;
    const double pE = targetAt.Lon - ownAt.Lon;
    const double v2 = vN * vN + vE * vE;
    if (v2 < 1e-12)   // no relative motion: the target stays where it is
        return {0, 0, std::hypot(pN, pE), degrees(pE, pN), 0};
    const double hours = -(pN * vN + pE * vE) / v2;
    const double qN = pN + vN * hours;
    const double qE = pE + vE * hours;
    return {std::sqrt(v2), degrees(vE, vN), std::hypot(qN, qE), degrees(qE, qN), hours * 60.0};
}

struct ModeGuard {
    ~ModeGuard() { resetGlobals(); }
};

VesselMotion steering(float course, float speed)
{
    return VesselMotion{course, static_cast<std::int16_t>(course), speed, speed, 0.1};
}

}   // namespace

TEST(CPAReadout, EncountersPlottedByHandInBothProgramsPatterns)
{
    ModeGuard guard;
    // A target ordered to 180 at 10 kn that still steers 270, 4 nm north and 3 nm east of an own
    // ship steering 000 at 10 kn.
    VesselMotion turning = steering(270, 10);
    turning.IntendedCourse = 180;
    const struct {
        const char *name;
        VesselPosition ownAt;
        VesselMotion own;
        VesselPosition targetAt;
        VesselMotion target;
        CPAData data;
        const char *bearingMode;
        Texts land, plot;
    } cases[] = {
        // Relative motion 225 at 14.14 kn from 4 nm east: it passes 2.83 nm off at (-2, 2) on
        // 135 after 0.2 h.
        {"crossing from starboard",
         {0, 0},
         steering(0, 10),
         {0, 4},
         steering(270, 10),
         CPAData::Present,
         "",
         {"270", "10.0 kt.", "000", "10.0 kt.", "2.83 nm.", "135", "14.1 kt.", "225", "12.0 min."},
         {"270", "10.0 kt.", "000", "10.0 kt.", "2.83 nm.", "135", "14.1 kt.", "225", "12.0 min."}},
        // Own ship stopped heading 090; a target 0.3 nm north, 0.4 east drifting south at 0.8 kn
        // passes 0.40 nm abeam on 090 after 0.3 / 0.8 h. Its 180 true is 090 relative.
        {"slow target, own ship stopped",
         {2, 2},
         steering(90, 0),
         {2.3, 2.4},
         steering(180, 0.8f),
         CPAData::Present,
         "",
         {"180", "0.8 kt.", "090", "0.0 kt.", "0.40 nm.", "090", "0.8 kt.", "090", "22.5 min."},
         {"180", ".8 kt.", "090", ".0 kt.", "0.40 nm.", "090", ".8 kt.", "090", "22.5 min."}},
        {"the same with true directions",
         {2, 2},
         steering(90, 0),
         {2.3, 2.4},
         steering(180, 0.8f),
         CPAData::Present,
         "COURSE",
         {"180", "0.8 kt.", "090", "0.0 kt.", "0.40 nm.", "090", "0.8 kt.", "180", "22.5 min."},
         {"180", ".8 kt.", "090", ".0 kt.", "0.40 nm.", "090", ".8 kt.", "180", "22.5 min."}},
        // Overtaken at 4 kn, now 0.05 nm abaft the beam 0.2 nm to starboard: it falls back at
        // 6 kn and was abeam 0.05 / 6 h = half a minute ago.
        {"overtaken and passed",
         {0, 0},
         steering(0, 10),
         {-0.05, 0.2},
         steering(0, 4),
         CPAData::Present,
         "",
         {"000", "4.0 kt.", "000", "10.0 kt.", "0.20 nm.", "090", "6.0 kt.", "180", "-0.5 min."},
         {"000", "4.0 kt.", "000", "10.0 kt.", "0.20 nm.", "090", "6.0 kt.", "180", "-.5 min."}},
        // Still on 270: relative motion 225 along (-1, -1) from (4, 3) passes 0.71 nm off at
        // (0.5, -0.5), on 315, after 0.35 h.
        {"turning target, present",
         {1, 1},
         steering(0, 10),
         {5, 4},
         turning,
         CPAData::Present,
         "",
         {"270", "10.0 kt.", "000", "10.0 kt.", "0.71 nm.", "315", "14.1 kt.", "225", "21.0 min."},
         {"270", "10.0 kt.", "000", "10.0 kt.", "0.71 nm.", "315", "14.1 kt.", "225", "21.0 min."}},
        // On its ordered 180: relative motion 180 at 20 kn, 3.00 nm abeam on 090 after 0.2 h.
        {"turning target, final",
         {1, 1},
         steering(0, 10),
         {5, 4},
         turning,
         CPAData::Final,
         "",
         {"180", "10.0 kt.", "000", "10.0 kt.", "3.00 nm.", "090", "20.0 kt.", "180", "12.0 min."},
         {"180", "10.0 kt.", "000", "10.0 kt.", "3.00 nm.", "090", "20.0 kt.", "180", "12.0 min."}},
        // Same course and speed: the target keeps its bearing (053.1) and range (5 nm).
        {"no relative motion",
         {1, 1},
         steering(45, 12),
         {4, 5},
         steering(45, 12),
         CPAData::Present,
         "",
         {"045", "12.0 kt.", "045", "12.0 kt.", "5.00 nm.", "053", "0.0 kt.", "000", "0.0 min."},
         {"045", "12.0 kt.", "045", "12.0 kt.", "5.00 nm.", "053", ".0 kt.", "000", ".0 min."}},
        // Meeting at 60 and 50 kn, 10 nm ahead and 0.5 nm to starboard: 110 kn closing, abeam
        // after 10 / 110 h.
        {"fast meeting",
         {0, 0},
         steering(0, 60),
         {10, 0.5},
         steering(180, 50),
         CPAData::Present,
         "",
         {"180", "50.0 kt.", "000", "60.0 kt.", "0.50 nm.", "090", "110.0 kt.", "180", "5.5 min."},
         {"180", "50.0 kt.", "000", "60.0 kt.", "0.50 nm.", "090", "110.0 kt.", "180", "5.5 min."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BearingMode = QString::fromLatin1(c.bearingMode);
        const CPAReadout r = SolveCPAReadout(c.ownAt, c.own, c.targetAt, c.target, c.data);

        const bool present = c.data == CPAData::Present;
        EXPECT_EQ(r.TargetCourse, present ? c.target.ActualCourse : c.target.IntendedCourse);
        EXPECT_EQ(r.TargetSpeed, present ? c.target.ActualSpeed : c.target.IntendedSpeed);
        EXPECT_EQ(r.OwnCourse, present ? c.own.ActualCourse : c.own.IntendedCourse);
        EXPECT_EQ(r.OwnSpeed, present ? c.own.ActualSpeed : c.own.IntendedSpeed);

        const Plotted p = plot(c.ownAt, r.OwnCourse, r.OwnSpeed, c.targetAt, r.TargetCourse, r.TargetSpeed);
        EXPECT_NEAR(r.SRM, p.srm, 1e-3);
        EXPECT_NEAR(r.CPA, p.cpa, 1e-4);
        EXPECT_NEAR(apart(r.BCPA, p.bcpa), 0.0, 0.01);
        EXPECT_NEAR(r.MinutesToCPA, p.minutes, 1e-3);
        if (p.srm > 0) {
            const double drm = BearingMode == QLatin1String("COURSE") ? p.drmTrue : p.drmTrue - r.OwnCourse;
            EXPECT_NEAR(apart(r.DRM, drm), 0.0, 0.01);
        } else {
            EXPECT_EQ(r.DRM, 0.0f);
        }

        {
            SCOPED_TRACE("land");
            expectTexts(FormatCPAReadout(r, Land), c.land);
        }
        {
            SCOPED_TRACE("plot");
            expectTexts(FormatCPAReadout(r, Plot), c.plot);
        }
    }
}

// Angles a hair below 360 are 000 in the readout, never 360: a target steering 359.7 seen from
// a stopped own ship 3 nm to the east runs 359.7 relative and passes it on 089.7.
TEST(CPAReadout, AnglesThatRoundTo360AreShownAs000)
{
    const CPAReadout r = SolveCPAReadout({0, 0}, steering(0, 0), {0, 3}, steering(359.7f, 10), CPAData::Present);
    ASSERT_GE(r.DRM, 359.5f);
    const CPAReadoutTexts t = FormatCPAReadout(r, Land);
    EXPECT_EQ(t.TargetCourse, QStringLiteral("000"));
    EXPECT_EQ(t.DRM, QStringLiteral("000"));
    EXPECT_EQ(t.BCPA, QStringLiteral("090"));
}
