// Demonstrations: loading one into the vessel tables, and the list of them all.
#include "plotwake/modRadar.h"

#include "plotwake/frmScenarioList.h"
#include "plotwake/model/DemoFile.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProcessEnd.h"
#include "platform/TextInput.h"

#include <optional>
#include <utility>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::RuntimeError;

namespace modRadar {

std::int16_t LoadDemo(const QString &fileName)
{
    // The whole file is read first: a damaged one changes nothing of the running exercise.
    std::optional<DemoData> demo;
    std::int16_t failure = 0;
    platform::trapErrors(
        "LoadDemo",
        [&failure](const RuntimeError &e, const QString &place) {
            platform::msgBox(e.description(), MsgButtons::OK, MsgIcon::Exclamation, place);
            failure = static_cast<std::int16_t>(e.number() != 0 ? e.number() : platform::err::InvalidProcedureCall);
        },
        [&] { demo = ReadDemo(modShoalmarkCommon::AppFolder(), fileName); });
    if (!demo)
        return failure;

    DemoStart start = DemoStartOf(*demo);
    NewExercise exercise;
    exercise.motions = std::move(start.motions);
    exercise.positions = std::move(start.positions);
    exercise.description = demo->description;
    exercise.title = demo->title;
    StartExercise(exercise);
    return 0;
}

void LoadDemoList()
{
    platform::trapErrors(
        "LoadDemoList",
        [](const RuntimeError &e, const QString &place) {
            platform::msgBox(e.description(), MsgButtons::OK, MsgIcon::Critical, place);
            platform::endProcess(1);
        },
        [] {
            frmScenarioList &list = frmScenarioList::instance();
            list.lstScenarios->clear();
            list.fleScenarios.Refresh();
            list.fleScenarios.Path = modShoalmarkCommon::AppFolder();
            list.fleScenarios.Pattern = QStringLiteral("*.dem");
            list.fleScenarios.Refresh();
            if (list.fleScenarios.ListCount() == 0) {
                platform::msgBox(QStringLiteral("No demos found!"), MsgButtons::OK, MsgIcon::Exclamation,
                                 QStringLiteral("Loading Demos"));
                return;
            }
            for (int i = 0; i < list.fleScenarios.ListCount(); ++i) {
                const QString name = list.fleScenarios.List(i);
                QString title;
                try {
                    platform::TextInput in(list.fleScenarios.Path + name);
                    title = in.readLine();
                } catch (const RuntimeError &e) {
                    platform::raiseError(e.number(), e.description() + QStringLiteral(": the demo file \"") + name
                                                         + QStringLiteral("\""));
                }
                list.lstScenarios->addItem(DemoListItem(title, name));
            }
            list.lstScenarios->setCurrentRow(0);
            list.setWindowTitle(QStringLiteral("Demos"));
        });
}

}   // namespace modRadar
