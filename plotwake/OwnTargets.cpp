// The exercise typed into frmSetTargets, put into the vessel tables.
#include "plotwake/TrafficSources.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmSetTargets.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/modRadar.h"
#include "plotwake/model/TypedTargets.h"

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"

#include <optional>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::RuntimeError;

namespace modRadar {

std::int16_t LoadOwnTargets()
{
    frmSetTargets &w = frmSetTargets::instance();
    // Every box is read before anything changes: a box that is no number leaves the running
    // exercise as it was, and it goes on running.
    std::optional<TypedExercise> typed;
    std::int16_t failure = 0;
    platform::trapErrors(
        "LoadOwnTargets",
        [&failure](const RuntimeError &e, const QString &place) {
            platform::msgBox(e.description(), MsgButtons::OK, MsgIcon::Exclamation, place);
            failure = static_cast<std::int16_t>(e.number() != 0 ? e.number() : platform::err::InvalidProcedureCall);
        },
        [&] { typed = BuildTypedTargets(w.typedRows(w.TargetCount)); });
    if (!typed)
        return failure;

    frmRadar &radar = frmRadar::instance();
    frmTrueView &trueView = frmTrueView::instance();
    OwnVesselIndex = 0;
    VesselCount = static_cast<std::int16_t>(typed->motions.size());
    DimensionVesselTables(VesselCount);
    for (int i = VesselCount; i <= 5; ++i) {
        radar.lneVessel[i]->setVisible(false);
        trueView.lblVessel[i]->hide();
    }
    for (int i = 0; i < VesselCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        VesselMotions[k] = typed->motions[k];
        VesselPositions[k] = typed->positions[k];
        if (i == 0)
            continue;
        radar.lneVessel[i]->setVisible(true);
        trueView.lblVessel[i]->show();
    }
    SaveStartState();
    trueView.lblVessel[OwnVesselIndex]->setForeColour(platform::colour::Red);

    SetStartRange();
    const VesselPosition own = OwnPosition();
    CursorX = own.Lon;
    CursorY = own.Lat;
    PositionCursorLines();
    if (TrueViewShown)
        ClearTrueViewTracks();
    // Drawn without a step: the targets start where they were typed.
    RefreshRadarPicture(TargetSteps::Never);

    SimClock = 0.5;
    radar.lblTime->setText(QStringLiteral("12:00:00"));
    return 0;
}

} // namespace modRadar
