#include "shoalmark/LandManeuver.h"

#include "shoalmark/frmRadarLand.h"
#include "shoalmark/frmVesselControls.h"
#include "shoalmark/model/LandGlobals.h"

#include "common/widgets/frmManeuver.h"

#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"

namespace modShoalmarkLand {

namespace {

// The vessel the window is open for; nullptr when lblIndex names none.
clsVessel *vesselOf(const frmManeuver &w)
{
    try {
        const int i = w.VesselIndex();
        return i >= 1 && i <= Vessels.Count() ? &Vessels(i) : nullptr;
    } catch (const platform::RuntimeError &) {
        return nullptr;
    }
}

class LandManeuver : public frmManeuver::Program {
public:
    void cmdExecute_Click(frmManeuver &w) override
    {
        // Any run-time error is shown and the window stays open for another try.
        platform::trapErrors(
            "cmdExecute_Click",
            [](const platform::RuntimeError &e, const QString &) {
                platform::msgBox(e.description(), platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                 QStringLiteral("Maneuver Do It"));
            },
            [&w] {
                if (!w.CheckOrder())
                    return;
                clsVessel &vessel = Vessels(w.VesselIndex());
                const frmManeuver::Order order = w.ReadOrder(vessel.IntendedCourse());
                if (order.courseOrdered) {
                    std::int16_t course = static_cast<std::int16_t>(order.course);
                    vessel.SetCourse(course, false);
                }
                vessel.SetSpeed(order.speed, false);
                if (OwnVessel)
                    frmVesselControls::instance().SetVessel(OwnVessel->IntendedCourse(), OwnVessel->IntendedSpeed());
                w.cmdManeuverClose->click();
            });
    }

    void cmdTurnLeft_Click(frmManeuver &w) override
    {
        if (const clsVessel *vessel = vesselOf(w))
            w.BeginTurnLeft(vessel->IntendedCourse());
    }

    void cmdTurnRight_Click(frmManeuver &w) override
    {
        if (const clsVessel *vessel = vesselOf(w))
            w.BeginTurnRight(vessel->IntendedCourse());
    }

    void cmdManeuverClose_Click(frmManeuver &w) override { w.hide(); }
    void cmdCPAClose_Click(frmManeuver &w) override { w.hide(); }

    void Form_Activate(frmManeuver &w) override
    {
        // The right edge at the main window's left plus its client width, the top at its top.
        const frmRadarLand &main = frmRadarLand::instance();
        const QRect mainFrame = main.frameGeometry();
        w.move(mainFrame.left() + main.width() - w.frameGeometry().width(), mainFrame.top());
        w.ResetEntry();
        w.cmdManeuverClose->setFocus();
    }

    void Form_Deactivate(frmManeuver &) override {}

    // The land simulator never brings the CPA data panel to the front: its CPA data are in
    // frmCPAInfo.
    void DoCPA(frmManeuver &) override {}
};

}   // namespace

void installLandManeuver()
{
    static LandManeuver handlers;
    frmManeuver::setProgram(&handlers);
}

}   // namespace modShoalmarkLand
