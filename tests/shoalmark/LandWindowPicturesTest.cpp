// The radar picture on the main window: a revolution started by the procedure group draws on the
// window's radar screen and reads the window's chart, and a grounding reaches the window's
// readouts. How the picture is drawn is tested without a window (model/RadarSweepTest.cpp).
#include "LandFixture.h"

#include "shoalmark/model/ChartLegend.h"
#include "shoalmark/frmVesselControls.h"

#include "platform/Colour.h"
#include "support/CanvasPixels.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace modShoalmarkLand;

namespace {

class WindowPicturesTest : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        loadLand();
        HeadingMode = 1;
    }
};

}   // namespace

TEST_F(WindowPicturesTest, TheSweepPaintsTheWindowsScreenFromTheWindowsChart)
{
    frmRadarLand &w = radar();
    // Low land 0.30 to 0.40 nm east of the own ship on the fixture chart.
    ASSERT_EQ(w.picChart->colourAt(1.35, 1.0), chartlegend::LowLand);
    Sweep();
    EXPECT_GT(testsupport::SeenPicture(*w.picScreen).fractionAround(QPointF(1.35, 1.0), 0.03, platform::colour::Green),
              0.6);
}

TEST_F(WindowPicturesTest, RunningAgroundSetsTheSteeringSpeedAndTheTimeFactorListBack)
{
    frmRadarLand &w = radar();
    OwnVessel->Lon(1.35f);   // on the low land
    OwnVessel->SetSpeed(10, true);
    w.setTimeFactorIndex(4);   // x 5
    ASSERT_EQ(TimeFactor, 5);
    frmVesselControls::instance().lblSpeed->setText(QStringLiteral("10.0"));

    Sweep();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("ON THE BEACH! C0E8F0"));
    EXPECT_EQ(frmVesselControls::instance().lblSpeed->text(), QStringLiteral("0.0"));
    EXPECT_EQ(TimeFactor, 1);
    EXPECT_EQ(w.cboTimefactor->currentText(), QStringLiteral("x 1"));
}
