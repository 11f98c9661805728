// The radar window's controls this part of the program has: EBL and VRM in both modes, range
// rings, and the time-factor and range menus; and a start without a default demonstration.
#include "PlotFixture.h"

#include "support/widgets/ScreenPixels.h"

#include "common/modShoalmarkCommon.h"
#include "platform/widgets/Forms.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modRadar;
using testsupport::polar;
using testsupport::SeenPicture;

namespace {

constexpr platform::ColourValue Green = 0x00FF00;
constexpr platform::ColourValue Black = 0x000000;

class PlotRadarControlsTest : public plottest::PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        if (HasFatalFailure())
            return;
        initPlot();
        runDefault();
    }
};

}   // namespace

TEST_F(PlotRadarControlsTest, InKeysModeEBLAndVRMToggleWithTheirHoldButtons)
{
    frmRadar &w = radar();
    EBLBearing = 350;
    motion(0).ActualCourse = 20;
    modShoalmarkCommon::BearingMode = QStringLiteral("COURSE");
    w.cmdEBL->click();
    EXPECT_TRUE(EBLOn);
    EXPECT_TRUE(w.lneEBL->isVisible());
    EXPECT_TRUE(w.cmdEBLClock->isEnabled());
    EXPECT_TRUE(w.cmdEBLCtrClock->isEnabled());
    // Heads-up with true bearings: the screen bearing plus the own course.
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 010 COURSE"));
    EXPECT_NEAR(w.lneEBL->x2(), 12 * std::sin(350 * M_PI / 180), 0.05);
    EXPECT_NEAR(w.lneEBL->y2(), 12 * std::cos(350 * M_PI / 180), 0.05);
    w.cmdEBL->click();
    EXPECT_FALSE(EBLOn);
    EXPECT_FALSE(w.lneEBL->isVisible());
    EXPECT_FALSE(w.cmdEBLClock->isEnabled());

    VRMRange = 3;
    w.cmdVRM->click();
    EXPECT_TRUE(VRMOn);
    EXPECT_TRUE(w.shpVRM->isVisible());
    EXPECT_TRUE(w.cmdVRMIn->isEnabled());
    w.cmdVRM->click();
    EXPECT_FALSE(VRMOn);
    EXPECT_FALSE(w.shpVRM->isVisible());
    EXPECT_FALSE(w.cmdVRMOut->isEnabled());
}

TEST_F(PlotRadarControlsTest, InCursorModeAForcedPressShowsAndTheNextOneToggles)
{
    frmRadar &w = radar();
    CursorMode = 1;
    w.cmdEBL->click();   // on
    ASSERT_TRUE(EBLOn);
    w.EBLForceOn = true;
    EBLBearing = 90;
    w.cmdEBL->click();
    EXPECT_TRUE(EBLOn);   // shown, not switched off
    EXPECT_FALSE(w.EBLForceOn);
    EXPECT_EQ(w.lblCRTEBL->text(), QStringLiteral("EBL 090 RELATIVE"));
    w.cmdEBL->click();
    EXPECT_FALSE(EBLOn);

    VRMRange = 2.5f;
    w.VRMForceOn = true;
    w.cmdVRM->click();
    EXPECT_TRUE(VRMOn);
    EXPECT_FALSE(w.VRMForceOn);
    EXPECT_EQ(w.lblCRTVRM->text(), QStringLiteral("VRM 2.50"));
    EXPECT_NEAR(w.shpVRM->width(), 5.0, 0.05);
    EXPECT_NEAR(w.shpVRM->left(), -2.5, 0.05);
    w.cmdVRM->click();
    EXPECT_FALSE(VRMOn);
}

TEST_F(PlotRadarControlsTest, TheRangeRingsMenuPressesRingsAndTheRangeMenuSetsTheRange)
{
    frmRadarMDI &m = mdi();
    frmRadar &w = radar();
    ASSERT_TRUE(RangeRingsOn);
    m.mnuRangeRings->trigger();
    EXPECT_FALSE(RangeRingsOn);
    EXPECT_FALSE(m.mnuRangeRings->isChecked());
    EXPECT_TRUE(w.lblRR->isHidden());
    EXPECT_TRUE(w.VRMForceOn);
    m.mnuRangeRings->trigger();
    EXPECT_TRUE(RangeRingsOn);
    EXPECT_TRUE(m.mnuRangeRings->isChecked());

    VRMRange = 10;
    m.mnuRange[5]->trigger();   // 3 nm
    EXPECT_EQ(RangeIndex, 5);
    EXPECT_EQ(RadarRange, 3.0f);
    EXPECT_TRUE(m.mnuRange[5]->isChecked());
    EXPECT_FALSE(m.mnuRange[7]->isChecked());
    EXPECT_EQ(w.lblCRTRange->text(), QStringLiteral("RANGE  3"));
    EXPECT_EQ(w.lblRR->text(), QStringLiteral("RR  .5"));
    EXPECT_EQ(VRMRange, 3.0f);   // never left beyond the range
    EXPECT_EQ(w.lblCRTVRM->text(), QStringLiteral("VRM 3.00"));
    EXPECT_EQ(EchoWidth, 3);
    EXPECT_NEAR(w.picRadarCRT->scaleWidth(), 6.0, 1e-6);

    // The time-factor menu and list set the same factor.
    m.mnuT[1]->trigger();
    EXPECT_EQ(TimeFactor, 2);
    EXPECT_EQ(w.cboTimeFactor->currentIndex(), 1);
    EXPECT_TRUE(m.mnuT[1]->isChecked());
    EXPECT_FALSE(m.mnuT[4]->isChecked());
    w.cboTimeFactor->setCurrentIndex(3);
    w.cboTimeFactor_Click();
    EXPECT_EQ(TimeFactor, 10);
    EXPECT_TRUE(m.mnuT[3]->isChecked());
    EXPECT_FALSE(m.mnuT[1]->isChecked());
}

namespace {
class NoDefaultDemoTest : public plottest::PlotFixture {};
}   // namespace

TEST_F(NoDefaultDemoTest, StartsWithTheLoadDemoMessageAndAnEmptyScopeThatTicksHarmlessly)
{
    removeProgramFile(QStringLiteral("Default.dem"));
    EXPECT_FALSE(runMain());
    ASSERT_EQ(responder.messages().size(), 1u) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("LoadDemo"));
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("File not found")));
    EXPECT_TRUE(mdi().isVisible());
    EXPECT_TRUE(mdi().simEnabled());
    EXPECT_EQ(VesselCount, 0);
    // The scope fills its window round the origin: the rim at the picture's sides and bottom,
    // the rings inside.
    const platform::DrawingSurface &scope = *radar().picRadarCRT;
    ASSERT_GT(scope.width(), 300);
    EXPECT_NEAR(scope.scaleWidth(), 24, 1e-6);
    const SeenPicture seen(scope);
    for (const auto &[bearing, distance] : {std::pair{270.0, 12.0}, std::pair{90.0, 11.95}, std::pair{180.0, 11.95},
                                            std::pair{200.0, 2.0}, std::pair{200.0, 10.0}})
        EXPECT_TRUE(seen.near(polar(0, 0, bearing, distance), Green)) << bearing << " " << distance;
    EXPECT_EQ(seen.at(polar(0, 0, 200, 3)), Black);
    tick();
    EXPECT_EQ(SimClock, 0.5);
    // Repeat has no exercise to put back.
    radar().cmdRepeat->click();
    EXPECT_EQ(VesselCount, 0);
}

TEST_F(PlotRadarControlsTest, ClosingTheMainWindowUnloadsEveryWindowAndEndsTheProgram)
{
    ASSERT_GT(platform::LoadedForms::count(), 4);
    EXPECT_THROW(mdi().Form_QueryUnload(), platform::ProcessEnded);
    EXPECT_EQ(processEnd.count(), 1);
    EXPECT_EQ(processEnd.lastCode(), 0);
    EXPECT_EQ(platform::LoadedForms::count(), 0);
}
