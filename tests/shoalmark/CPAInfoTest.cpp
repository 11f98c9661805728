// The CPA data window: its figures for targets whose CPA was worked out by hand, present against
// final data while a vessel turns, and the window's life from the vessel button to Close.
#include "LandFixture.h"

#include "shoalmark/frmCPAInfo.h"

#include "common/modShoalmarkCommon.h"
#include "support/widgets/CPARows.h"

#include <gtest/gtest.h>

using namespace modShoalmarkLand;

namespace {

// Own ship A at east 1, north 1, steering 000 at 10 kt. Targets (positions relative to A):
//   B crossing from starboard: 4 nm east, 270 at 10 kt. Relative motion 225 at 14.14 kt from
//     (4, 0): CPA 4 sin 45 = 2.83 nm after 2.83 nm / 14.14 kt = 12.0 min, at (2, -2): BCPA 135.
//   C head-on: 0.5 nm east and 6 nm north, 180 at 5 kt. Relative motion 180 at 15 kt: CPA 0.50 nm
//     abeam to starboard (BCPA 090) after 6 / 15 h = 24.0 min.
//   D overtaken: 0.3 nm east and 2 nm north, 000 at 4 kt. Relative motion 180 at 6 kt: CPA
//     0.30 nm, BCPA 090, after 2 / 6 h = 20.0 min.
//   E crossing ahead: 3 nm east and 4 nm north (bearing 036.9, 5 nm), 270 at 10 kt. Relative
//     motion 225 at 14.14 kt along (-1, -1): CPA |3 - 4| / sqrt 2 = 0.71 nm after
//     (3 + 4) / sqrt 2 = 4.95 nm = 21.0 min, at (-0.5, 0.5): BCPA 315. Ordered to 180 at 10 kt it
//     would run 180 at 20 kt relative: CPA 3.00 nm abeam (BCPA 090) after 4 / 20 h = 12.0 min.
// The chart is the small fixture chart; only A lies on it, on water.
constexpr char Scenario[] = "DESCRIPTION CPA cases\r\n"
                            "CHART spine.gif,0,2,2\r\n"
                            "VESSEL 1,1,0,10,M\r\n"
                            "VESSEL 5,1,270,10,M\r\n"
                            "VESSEL 1.5,7,180,5,M\r\n"
                            "VESSEL 1.3,3,0,4,M\r\n"
                            "VESSEL 4,5,270,10,M\r\n"
                            "RANGES 0.25,24,0.75\r\n";

struct Figures {
    const char *targetCourse, *targetSpeed, *yourCourse, *yourSpeed, *cpa, *bcpa, *srm, *drm, *mcpa;
};

class CPAInfoTest : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeProgramFile(QStringLiteral("default.tsd"), Scenario);
        loadLand();
        ASSERT_EQ(Vessels.Count(), 5);
        ASSERT_EQ(ScenarioClock, 0.5);   // noon: the minutes must not be added to it
    }

    static void expectFigures(const frmCPAInfo &w, const Figures &f, const char *name)
    {
        EXPECT_EQ(w.lblTargetCourse->text(), QString::fromLatin1(f.targetCourse)) << name;
        EXPECT_EQ(w.lblTargetSpeed->text(), QString::fromLatin1(f.targetSpeed)) << name;
        EXPECT_EQ(w.lblYourCourse->text(), QString::fromLatin1(f.yourCourse)) << name;
        EXPECT_EQ(w.lblYourSpeed->text(), QString::fromLatin1(f.yourSpeed)) << name;
        EXPECT_EQ(w.lblCPA->text(), QString::fromLatin1(f.cpa)) << name;
        EXPECT_EQ(w.lblBCPA->text(), QString::fromLatin1(f.bcpa)) << name;
        EXPECT_EQ(w.lblSRM->text(), QString::fromLatin1(f.srm)) << name;
        EXPECT_EQ(w.lblDRM->text(), QString::fromLatin1(f.drm)) << name;
        EXPECT_EQ(w.lblTCPA->text(), QString::fromLatin1(f.mcpa)) << name;
    }
};

}   // namespace

TEST_F(CPAInfoTest, FiguresOfCrossingHeadOnAndOvertakingTargets)
{
    const struct {
        const char *name;
        int index;
        Figures figures;
    } cases[] = {
        {"crossing", 2, {"270", "10.0 kt.", "000", "10.0 kt.", "2.83 nm.", "135", "14.1 kt.", "225", "12.0 min."}},
        {"head-on", 3, {"180", "5.0 kt.", "000", "10.0 kt.", "0.50 nm.", "090", "15.0 kt.", "180", "24.0 min."}},
        {"overtaking", 4, {"000", "4.0 kt.", "000", "10.0 kt.", "0.30 nm.", "090", "6.0 kt.", "180", "20.0 min."}},
    };
    frmCPAInfo &w = frmCPAInfo::instance();
    for (const auto &c : cases) {
        w.m_iIndex = static_cast<std::int16_t>(c.index);
        w.DoCPA();
        expectFigures(w, c.figures, c.name);
    }
}

TEST_F(CPAInfoTest, EachFigureStandsBesideItsCaption)
{
    EXPECT_EQ(testsupport::cpaCaptions(frmCPAInfo::instance()), testsupport::expectedCPACaptions());
}

TEST_F(CPAInfoTest, DirectionOfRelativeMotionIsRelativeToTheOwnCourse)
{
    // The own ship steering 090 instead: B is then dead ahead on a reciprocal course, relative
    // motion 270 true, 180 relative to the own heading.
    std::int16_t east = 90;
    OwnVessel->SetCourse(east, true);
    frmCPAInfo &w = frmCPAInfo::instance();
    w.m_iIndex = 2;
    w.DoCPA();
    EXPECT_EQ(w.lblYourCourse->text(), QStringLiteral("090"));
    EXPECT_EQ(w.lblSRM->text(), QStringLiteral("20.0 kt."));
    EXPECT_EQ(w.lblDRM->text(), QStringLiteral("180"));
    EXPECT_EQ(w.lblCPA->text(), QStringLiteral("0.00 nm."));
    EXPECT_EQ(w.lblTCPA->text(), QStringLiteral("12.0 min."));
}

// D ordered to 300 at 19.9 kt runs 269.8 relative: its CPA lies on 359.8, shown 000.
TEST_F(CPAInfoTest, ABearingThatRoundsTo360IsShownAs000)
{
    std::int16_t course = 300;
    Vessels(4).SetCourse(course, true);
    Vessels(4).SetSpeed(19.9f, true);
    float bearing = 0, cpa = 0, bcpa = 0, srm = 0, drm = 0;
    double range = 0, minutes = 0;
    modShoalmarkCommon::GetVector(VesselPosition{OwnVessel->Lat(), OwnVessel->Lon()},
                                  VesselPosition{Vessels(4).Lat(), Vessels(4).Lon()}, bearing, range);
    modShoalmarkCommon::SolveRelativeMotion(300, 19.9f, 0, 10, bearing, static_cast<float>(range), 0, cpa, bcpa, srm,
                                            drm, minutes);
    ASSERT_GE(bcpa, 359.5f);
    ASSERT_LT(bcpa, 360.0f);
    frmCPAInfo &w = frmCPAInfo::instance();
    w.m_iIndex = 4;
    w.DoCPA();
    EXPECT_EQ(w.lblBCPA->text(), QStringLiteral("000"));
    EXPECT_EQ(w.lblDRM->text(), QStringLiteral("270"));
    EXPECT_EQ(w.lblTargetCourse->text(), QStringLiteral("300"));
}

// This program's own patterns, which differ from the plotting simulator's below one: the own
// ship stopped, D moved to just abaft its beam (0.005 nm south, 0.2 nm east) and drifting
// south at 0.6 kt. Plotted by hand: relative motion 180 at 0.6 kt; D was abeam 0.20 nm off on
// 090 0.005 / 0.6 h = half a minute ago.
TEST_F(CPAInfoTest, FiguresBelowOneInThisProgramsPatterns)
{
    OwnVessel->SetSpeed(0, true);
    clsVessel &d = Vessels(4);
    std::int16_t south = 180;
    d.SetCourse(south, true);
    d.SetSpeed(0.6f, true);
    d.Lat(OwnVessel->Lat() - 0.005f);
    d.Lon(OwnVessel->Lon() + 0.2f);
    frmCPAInfo &w = frmCPAInfo::instance();
    w.m_iIndex = 4;
    w.DoCPA();
    expectFigures(w, {"180", "0.6 kt.", "000", "0.0 kt.", "0.20 nm.", "090", "0.6 kt.", "180", "-0.5 min."}, "slow");
}

TEST_F(CPAInfoTest, PresentAndFinalDataWhileATargetTurns)
{
    std::int16_t south = 180;
    Vessels(5).SetCourse(south, false);   // E ordered to 180; it still steers 270
    ASSERT_NE(Vessels(5).TurnDir(), 0);

    radar().optCPAInfo->click();
    QStringList titles;
    responder.onModal([&](QWidget &window) {
        auto &w = static_cast<frmCPAInfo &>(window);
        titles << w.windowTitle() << w.lblCPAtitle->text();
        EXPECT_TRUE(w.optPresentData->isChecked());
        expectFigures(w, {"270", "10.0 kt.", "000", "10.0 kt.", "0.71 nm.", "315", "14.1 kt.", "225", "21.0 min."},
                      "present");
        w.optFinalData->click();
        expectFigures(w, {"180", "10.0 kt.", "000", "10.0 kt.", "3.00 nm.", "090", "20.0 kt.", "180", "12.0 min."},
                      "final");
        w.optPresentData->click();
        EXPECT_EQ(w.lblCPA->text(), QStringLiteral("0.71 nm."));
        w.cmdCPAClose->click();
    });
    radar().cmdVessel[5]->click();
    ASSERT_EQ(responder.modalWindows().size(), 1);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("CPA Info"), QStringLiteral("CPA data for target vessel E")}));
    // Closed means unloaded: the next opening starts a new window on present data.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmCPAInfo::isLoaded());

    bool presentAgain = false;
    responder.onModal([&](QWidget &window) {
        auto &w = static_cast<frmCPAInfo &>(window);
        presentAgain = w.optPresentData->isChecked() && w.lblTargetCourse->text() == QStringLiteral("000");
        w.optFinalData->click();
        w.close();   // by the title bar this time
    });
    radar().cmdVessel[4]->click();
    EXPECT_TRUE(presentAgain);
    EXPECT_FALSE(frmCPAInfo::isLoaded());
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
}

TEST_F(CPAInfoTest, TimeInTheCPAWindowIsNotCountedAsPaused)
{
    radar().optCPAInfo->click();
    responder.onModal([&](QWidget &) { clock.advance(20000); });
    radar().cmdVessel[2]->click();
    EXPECT_EQ(PausedTotal, 0.0);
}
