#include "shoalmark/LandWindowReadouts.h"

#include "shoalmark/model/LandReadouts.h"
#include "shoalmark/frmRadarLand.h"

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
};
} // namespace

void installWindowReadouts()
{
    static WindowReadouts readouts;
    setLandReadouts(&readouts);
}

} // namespace modShoalmarkLand
