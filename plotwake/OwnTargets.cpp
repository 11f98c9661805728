// The exercise typed into frmSetTargets, put into the vessel tables.
#include "plotwake/TrafficSources.h"

#include "plotwake/frmSetTargets.h"
#include "plotwake/modRadar.h"
#include "plotwake/model/TypedTargets.h"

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

    NewExercise exercise;
    exercise.motions = std::move(typed->motions);
    exercise.positions = std::move(typed->positions);
    StartExercise(exercise);
    return 0;
}

}   // namespace modRadar
