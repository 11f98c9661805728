// The radar picture's procedures: the scope's drawing (plotwake/model/RadarPicture.h) on the
// radar window's picture and controls, with the globals it is drawn from and writes, the true
// view while it is shown, the targets' steps while the simulation runs, and the desktop's beep.
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/model/ScopeGlobals.h"

#include "platform/widgets/Beep.h"

namespace modRadar {

namespace {

// The collision message is open (see CollisionMessageOpen).
bool collisionMessageOpen = false;

RadarScope radarScope()
{
    frmRadar &w = frmRadar::instance();
    return ScopeOfGlobals(w.picRadarCRT->canvas(), w, collisionMessageOpen);
}

}   // namespace

void DrawRadarScreen(const VesselPosition &ownPosition, PlotMarks marks)
{
    RadarScope scope = radarScope();
    DrawRadarScreen(scope, ownPosition, marks);
}

void RefreshRadarPicture(TargetSteps steps, const std::optional<VesselPosition> &ownAtLastTick)
{
    RadarScope scope = radarScope();
    RefreshHooks hooks;
    hooks.beep = [] { platform::beep(); };
    if (steps == TargetSteps::WhileRunning && frmRadarMDI::instance().simEnabled())
        hooks.stepTarget = [](std::int16_t i) {
            StepManeuver(i);
            AdvanceVessel(VesselMotions[static_cast<std::size_t>(i)], VesselPositions[static_cast<std::size_t>(i)],
                          HoursPerTick);
        };
    if (!TrueViewShown) {
        RefreshRadarPicture(scope, nullptr, hooks, ownAtLastTick);
        return;
    }
    frmTrueView &tv = frmTrueView::instance();
    const TrueViewPicture trueView{tv.picTrueCRT->canvas(), tv};
    RefreshRadarPicture(scope, &trueView, hooks, ownAtLastTick);
}

bool CollisionMessageOpen()
{
    return collisionMessageOpen;
}

void ShowVesselLabels(bool show)
{
    ShowVesselLabels(frmRadar::instance(), VesselCount, OwnVesselIndex, show);
}

}   // namespace modRadar
