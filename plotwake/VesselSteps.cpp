// The speed and turn steps of the plotting simulator's vessels, with the manoeuvre window's
// readouts, and the own ship's readout on the radar window. The steps themselves are the ones
// both programs share (common/MotionSteps.h); what this program adds is its readouts, the orders
// under way that gate each step of each vessel, and on a turn's arrival the ordered course taken
// exactly as it was ordered.
#include "plotwake/modRadar.h"

#include "plotwake/PlotManeuver.h"
#include "plotwake/frmRadar.h"

#include "common/MotionSteps.h"
#include "common/modShoalmarkCommon.h"
#include "common/widgets/frmManeuver.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/WholeNumber.h"

namespace modRadar {

namespace {

// The orders of a vessel of the tables; a vessel the tables do not have orders nothing.
ManeuverUnderWay *ordersOf(std::int16_t vessel)
{
    if (vessel < 0 || static_cast<std::size_t>(vessel) >= ManeuverActive.size()
        || static_cast<std::size_t>(vessel) >= VesselMotions.size())
        return nullptr;
    return &ManeuverActive[static_cast<std::size_t>(vessel)];
}

}   // namespace

void ChangeVesselSpeed(std::int16_t vessel)
{
    ManeuverUnderWay *orders = ordersOf(vessel);
    if (!orders)
        return;
    VesselMotion &motion = VesselMotions[static_cast<std::size_t>(vessel)];
    if (motion.ActualSpeed == motion.IntendedSpeed) {
        orders->speed = false;
        return;
    }
    const motion::SpeedStepResult r = motion::SpeedStep(motion, TimeFactor);
    if (r.arrived)
        orders->speed = false;

    // The window's readouts are those of the vessel it is open for.
    if (ManeuverWindowVessel() != vessel)
        return;
    frmManeuver &w = frmManeuver::instance();
    w.lblSpeeding->setText(r.direction > 0 ? QStringLiteral("^") : QStringLiteral("v"));
    w.lblSpeeding->setVisible(!r.arrived);
    w.lblSpeed->setText(platform::formatNumber(motion.ActualSpeed, QStringLiteral("##.0")));
}

void TurnVessel(std::int16_t vessel)
{
    ManeuverUnderWay *orders = ordersOf(vessel);
    if (!orders)
        return;
    VesselMotion &motion = VesselMotions[static_cast<std::size_t>(vessel)];
    if (motion.ActualCourse == static_cast<float>(motion.IntendedCourse)) {
        orders->turn = false;
        return;
    }
    const std::int16_t direction = ShortestTurnDirection(platform::toInt16(motion.ActualCourse), motion.IntendedCourse);
    const std::int16_t step =
        platform::toInt16(static_cast<double>(TimeFactor) * motion::TurnRateOf(motion.VesselType));
    const motion::TurnStepResult r = motion::TurnStep(motion, direction, step);
    if (r.arrived) {
        // The ordered course as it was ordered, not brought into 0..359 by the step.
        motion.ActualCourse = motion.IntendedCourse;
        orders->turn = false;
    }

    if (ManeuverWindowVessel() != vessel)
        return;
    frmManeuver &w = frmManeuver::instance();
    w.lblTurning->setText(direction > 0 ? QStringLiteral(">") : QStringLiteral("<"));
    if (r.arrived) {
        if (step < 180) {
            w.txtCourse->setText(platform::plainNumberText(motion.IntendedCourse));
            w.txtTurnLeft->setText(QStringLiteral("0"));
            w.txtTurnRight->setText(QStringLiteral("0"));
        }
        w.lblTurning->hide();
    } else if (r.turned) {
        w.lblTurning->show();
    }
    w.lblCourse->setText(modShoalmarkCommon::AngleText(motion.ActualCourse));
}

bool StepManeuver(std::int16_t vessel)
{
    const ManeuverUnderWay *orders = ordersOf(vessel);
    if (!orders)
        return false;
    if (orders->speed)
        ChangeVesselSpeed(vessel);
    if (!orders->turn)
        return false;
    TurnVessel(vessel);
    return !orders->turn;
}

void ShowVesselData()
{
    if (OwnVesselIndex < 0 || OwnVesselIndex >= VesselCount
        || static_cast<std::size_t>(OwnVesselIndex) >= VesselMotions.size())
        return;
    const VesselMotion &own = VesselMotions[static_cast<std::size_t>(OwnVesselIndex)];
    frmRadar::instance().lblVesselData->setText(
        QStringLiteral("Speed = ") + platform::formatNumber(own.ActualSpeed, QStringLiteral("##.0"))
        + QStringLiteral(" kt\r\nCourse = ") + modShoalmarkCommon::AngleText(own.ActualCourse) + QStringLiteral(" T"));
}

}   // namespace modRadar
