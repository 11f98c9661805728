// Demonstrations: loading one into the vessel tables, and the list of them all.
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmScenarioList.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/model/DemoFile.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProcessEnd.h"
#include "platform/TextInput.h"

#include <optional>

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

    frmRadar &radar = frmRadar::instance();
    frmTrueView &trueView = frmTrueView::instance();
    OwnVesselIndex = 0;
    VesselCount = static_cast<std::int16_t>(demo->vessels.size());
    DimensionVesselTables(VesselCount);
    for (int i = 0; i <= 5; ++i) {
        if (radar.lneVessel.isLoaded(i))
            radar.lneVessel[i]->setVisible(false);
        if (trueView.lblVessel.isLoaded(i))
            trueView.lblVessel[i]->hide();
    }
    for (int i = 0; i < VesselCount; ++i) {
        const DemoVessel &v = demo->vessels[static_cast<std::size_t>(i)];
        VesselMotion &m = VesselMotions[static_cast<std::size_t>(i)];
        m.VesselType = v.sizeFactor;
        m.IntendedCourse = v.course;
        m.IntendedSpeed = v.speed;
        m.ActualCourse = m.IntendedCourse;
        m.ActualSpeed = m.IntendedSpeed;
        if (i == 0)
            continue;   // the own ship stays at the origin
        modShoalmarkCommon::VectorEndPoint(VesselPositions[0], VesselPositions[static_cast<std::size_t>(i)],
                                           v.bearing, v.range);
        radar.lneVessel[i]->setVisible(true);
        trueView.lblVessel[i]->show();
    }
    trueView.lblVessel[OwnVesselIndex]->show();
    trueView.lblVessel[OwnVesselIndex]->setForeColour(platform::colour::Red);

    frmTextViewer::instance().setText(demo->description);

    SetStartRange();
    SaveStartState();
    if (TrueViewShown)
        ClearTrueViewTracks();
    // Drawn without a step: the targets start where the demo puts them, level with the own ship.
    RefreshRadarPicture(TargetSteps::Never);

    SimClock = 0.5;
    radar.lblTime->setText(QStringLiteral("12:00:00"));
    TimeSinceLastPlot = 0;
    PlotMarkDue = true;
    PlotElapsed = 0;
    radar.lblPlotTime->setText(QStringLiteral("00:00:00"));
    radar.setWindowTitle(demo->title);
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
                    platform::raiseError(e.number(), e.description() + QStringLiteral(": the demo file \"")
                                                         + name + QStringLiteral("\""));
                }
                list.lstScenarios->addItem(DemoListItem(title, name));
            }
            list.lstScenarios->setCurrentRow(0);
            list.setWindowTitle(QStringLiteral("Demos"));
        });
}

} // namespace modRadar
