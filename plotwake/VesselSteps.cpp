// The speed and turn steps of the plotting simulator's vessels, with the manoeuvre window's
// readouts. The steps themselves are the ones both programs share (common/MotionSteps.h); what
// this program adds is its readouts, the ManeuverActive flag that either step clears on
// arrival, and on a turn's arrival the ordered course taken exactly as it was ordered.
#include "plotwake/modRadar.h"

#include "common/MotionSteps.h"
#include "common/modShoalmarkCommon.h"
#include "common/widgets/frmManeuver.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/WholeNumber.h"

namespace modRadar {

void ChangeVesselSpeed(VesselMotion &motion)
{
    frmManeuver &w = frmManeuver::instance();
    if (motion.IntendedSpeed > motion.ActualSpeed)
        w.lblSpeeding->setText(QStringLiteral("^"));
    else if (motion.ActualSpeed > motion.IntendedSpeed)
        w.lblSpeeding->setText(QStringLiteral("v"));
    else
        return;

    const motion::SpeedStepResult r = motion::SpeedStep(motion, TimeFactor);
    w.lblSpeeding->setVisible(!r.arrived);
    if (r.arrived)
        ManeuverActive = false;
    w.lblSpeed->setText(platform::formatNumber(motion.ActualSpeed, QStringLiteral("##.0")));
}

void TurnVessel(VesselMotion &motion)
{
    frmManeuver &w = frmManeuver::instance();
    const std::int16_t direction = ShortestTurnDirection(platform::toInt16(motion.ActualCourse), motion.IntendedCourse);
    w.lblTurning->setText(direction > 0 ? QStringLiteral(">") : QStringLiteral("<"));

    const std::int16_t step = platform::toInt16(static_cast<double>(TimeFactor) * motion::TurnRateOf(motion.VesselType));
    const motion::TurnStepResult r = motion::TurnStep(motion, direction, step);
    if (r.arrived) {
        // The ordered course as it was ordered, not brought into 0..359 by the step.
        motion.ActualCourse = motion.IntendedCourse;
        if (step < 180) {
            w.txtCourse->setText(platform::plainNumberText(motion.IntendedCourse));
            w.txtTurnLeft->setText(QStringLiteral("0"));
            w.txtTurnRight->setText(QStringLiteral("0"));
        }
        w.lblTurning->hide();
        ManeuverActive = false;
    } else if (r.turned) {
        w.lblTurning->show();
    }
    w.lblCourse->setText(modShoalmarkCommon::AngleText(motion.ActualCourse));
}

} // namespace modRadar
