#include "plotwake/PlotManeuver.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/modRadar.h"

#include "common/CPAReadout.h"
#include "common/modShoalmarkCommon.h"
#include "common/widgets/CPAReadoutLabels.h"
#include "common/widgets/frmManeuver.h"

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/OwnerWindow.h"

namespace modRadar {

namespace {

constexpr platform::ColourValue EchoRed = 255;
constexpr platform::ColourValue EchoGreen = 65280;

// The vessel the window is open for: its index in the tables, or -1 when lblIndex names none.
int vesselOf(const frmManeuver &w)
{
    try {
        const int i = w.VesselIndex();
        return i >= 0 && i < VesselCount && static_cast<std::size_t>(i) < VesselMotions.size() ? i : -1;
    } catch (const platform::RuntimeError &) {
        return -1;
    }
}

// The speeding and turning signs of the vessel the window opens for: shown while its order still
// changes its speed or course, whatever another vessel's steps showed before.
void showStepsUnderWay(frmManeuver &w)
{
    const int i = vesselOf(w);
    const ManeuverUnderWay orders = i >= 0 && static_cast<std::size_t>(i) < ManeuverActive.size()
                                        ? ManeuverActive[static_cast<std::size_t>(i)]
                                        : ManeuverUnderWay{};
    const VesselMotion m = i >= 0 ? VesselMotions[static_cast<std::size_t>(i)] : VesselMotion{};
    const bool speeding = orders.speed && m.ActualSpeed != m.IntendedSpeed;
    if (speeding)
        w.lblSpeeding->setText(m.IntendedSpeed > m.ActualSpeed ? QStringLiteral("^") : QStringLiteral("v"));
    w.lblSpeeding->setVisible(speeding);
    const bool turning = orders.turn && m.ActualCourse != static_cast<float>(m.IntendedCourse);
    if (turning)
        w.lblTurning->setText(ShortestTurnDirection(platform::toInt16(m.ActualCourse), m.IntendedCourse) > 0
                                  ? QStringLiteral(">")
                                  : QStringLiteral("<"));
    w.lblTurning->setVisible(turning);
}

void colourEcho(const frmManeuver &w, platform::ColourValue colour)
{
    const int i = vesselOf(w);
    frmRadar &radar = frmRadar::instance();
    if (i >= 0 && radar.lneVessel.isLoaded(i))
        radar.lneVessel[i]->setBorderColour(colour);
}

class PlotManeuver : public frmManeuver::Program {
public:
    void cmdExecute_Click(frmManeuver &w) override
    {
        // Any run-time error is shown and the window stays open for another try.
        platform::trapErrors(
            "cmdExecute_Click",
            [](const platform::RuntimeError &e, const QString &) {
                platform::msgBox(e.description(), platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                 QStringLiteral("Maneuver Do IT"));
            },
            [&w] {
                if (!w.CheckOrder())
                    return;
                const int i = w.VesselIndex();
                if (i < 0 || static_cast<std::size_t>(i) >= VesselMotions.size())
                    platform::raiseError(platform::err::SubscriptOutOfRange);
                VesselMotion &m = VesselMotions[static_cast<std::size_t>(i)];
                const frmManeuver::Order order = w.ReadOrder(m.IntendedCourse);
                ManeuverUnderWay &orders = ManeuverActive.at(static_cast<std::size_t>(i));
                if (order.changeAsked) {
                    orders.turn = true;
                    // A typed 359.6 orders 0, never 360: the tick steers to courses 0 to 359.
                    if (order.courseOrdered)
                        m.IntendedCourse = static_cast<std::int16_t>(modShoalmarkCommon::wrapDegrees(order.course));
                }
                m.IntendedSpeed = order.speed;
                orders.speed = true;
                w.cmdManeuverClose->click();
            });
    }

    void cmdTurnLeft_Click(frmManeuver &w) override
    {
        if (const int i = vesselOf(w); i >= 0)
            w.BeginTurnLeft(VesselMotions[static_cast<std::size_t>(i)].IntendedCourse);
    }

    void cmdTurnRight_Click(frmManeuver &w) override
    {
        if (const int i = vesselOf(w); i >= 0)
            w.BeginTurnRight(VesselMotions[static_cast<std::size_t>(i)].IntendedCourse);
    }

    void cmdManeuverClose_Click(frmManeuver &w) override
    {
        colourEcho(w, EchoGreen);
        w.hide();
    }

    void cmdCPAClose_Click(frmManeuver &w) override
    {
        colourEcho(w, EchoGreen);
        w.hide();
    }

    void Form_Activate(frmManeuver &w) override
    {
        colourEcho(w, EchoRed);
        showStepsUnderWay(w);
        w.ResetEntry();
        if (w.windowTitle() == QLatin1String("CPA Data")) {
            w.setProperty("HelpContextID", 32062);
            w.cmdCPAClose->setFocus();
        } else {
            w.setProperty("HelpContextID", 32061);
            w.cmdManeuverClose->setFocus();
        }
    }

    void Form_Deactivate(frmManeuver &) override
    {
        // The main window owns the true view again; the owner it had goes back for next time.
        if (TrueViewShown)
            TrueViewOwner = platform::exchangeOwner(frmTrueView::instance(), &frmRadarMDI::instance());
    }

    void DoCPA(frmManeuver &w) override
    {
        const int target = vesselOf(w);
        const int own = OwnVesselIndex;
        if (target < 0 || own < 0 || own >= VesselCount || static_cast<std::size_t>(own) >= VesselMotions.size())
            return;
        using namespace modShoalmarkCommon;
        const auto t = static_cast<std::size_t>(target);
        const auto o = static_cast<std::size_t>(own);
        const CPAReadout readout =
            SolveCPAReadout(VesselPositions[o], VesselMotions[o], VesselPositions[t], VesselMotions[t],
                            w.optPresentData->isChecked() ? CPAData::Present : CPAData::Final);
        ShowCPAReadout(w, FormatCPAReadout(readout, {.Speed = QStringLiteral("##.0"),
                                                     .SRM = QStringLiteral("###.0"),
                                                     .Minutes = QStringLiteral("##.0")}));
    }
};

}   // namespace

int ManeuverWindowVessel()
{
    return frmManeuver::isLoaded() ? vesselOf(frmManeuver::instance()) : -1;
}

void installPlotManeuver()
{
    static PlotManeuver handlers;
    frmManeuver::setProgram(&handlers);
}

}   // namespace modRadar
