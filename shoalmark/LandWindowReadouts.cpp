#include "shoalmark/modShoalmarkLand.h"

#include "shoalmark/model/LandReadouts.h"
#include "shoalmark/frmRadarLand.h"
#include "shoalmark/frmVesselControls.h"

#include "common/widgets/frmManeuver.h"

namespace modShoalmarkLand {

namespace {
class WindowReadouts : public LandReadouts {
public:
    void setManeuverCourse(const QString &text) override { frmManeuver::instance().lblCourse->setText(text); }
    void setManeuverSpeed(const QString &text) override { frmManeuver::instance().lblSpeed->setText(text); }
    void setTurningVisible(bool visible) override { frmManeuver::instance().lblTurning->setVisible(visible); }
    void setSpeedingCaption(const QString &text) override { frmManeuver::instance().lblSpeeding->setText(text); }
    void setSpeedingVisible(bool visible) override { frmManeuver::instance().lblSpeeding->setVisible(visible); }
    void setRangeReadouts(const QString &range, const QString &ringInterval) override
    {
        frmRadarLand &w = frmRadarLand::instance();
        w.lblRange->setText(range);
        w.lblRR->setText(ringInterval);
    }
    void setSteeringSpeed(const QString &text) override { frmVesselControls::instance().lblSpeed->setText(text); }
    void setTimeFactorIndex(int index) override { frmRadarLand::instance().setTimeFactorIndex(index); }
};
}   // namespace

LandReadouts &windowReadouts()
{
    static WindowReadouts readouts;
    return readouts;
}

void installWindowReadouts()
{
    setLandReadouts(&windowReadouts());
}

}   // namespace modShoalmarkLand
