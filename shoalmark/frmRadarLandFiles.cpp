// The main window's scenario commands (load, discussion, save, remove), its help commands (help
// topics, charts, tutorial, manual, support page, about) and the start of the plotting simulator.
#include "shoalmark/frmRadarLand.h"

#include "shoalmark/frmAbout.h"
#include "shoalmark/frmDiscussion.h"
#include "shoalmark/frmRemoveScenario.h"
#include "shoalmark/frmSaveScenario.h"
#include "shoalmark/model/ScenarioFile.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/Documentation.h"
#include "common/HelmkitBinding.h"
#include "common/ProgramFolderStart.h"
#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QFileInfo>

#ifndef SHOALMARK_SUPPORT_HOST
#error "SHOALMARK_SUPPORT_HOST names the host of the maker's support page (a build setting)"
#endif

using namespace modShoalmarkLand;
using namespace platform;

void frmRadarLand::connectFileHandlers()
{
    connect(cmdLoadScenario, &QPushButton::clicked, this, [this] { cmdLoadScenario_Click(); });
    connect(cmdDiscussion, &QPushButton::clicked, this, [this] { cmdDiscussion_Click(); });
    connect(mnuSaveScenario, &QAction::triggered, this, [this] { mnuSaveScenario_Click(); });
    connect(mnuRemoveScenario, &QAction::triggered, this, [this] { mnuRemoveScenario_Click(); });
    connect(mnuPlotwake, &QAction::triggered, this, [this] { mnuPlotwake_Click(); });
    connect(mnuHelpTopics, &QAction::triggered, this, [this] { mnuHelpTopics_Click(); });
    connect(mnuTutorial, &QAction::triggered, this, [this] { mnuTutorial_Click(); });
    connect(mnuManual, &QAction::triggered, this, [this] { mnuManual_Click(); });
    connect(mnuOnlineHelp, &QAction::triggered, this, [this] { mnuOnlineHelp_Click(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
    connect(cmdCharts, &QPushButton::clicked, this, [this] { cmdCharts_Click(); });
    connect(cmdTutorial, &QPushButton::clicked, this, [this] { cmdTutorial_Click(); });
}

// ---- scenarios ----

void frmRadarLand::cmdLoadScenario_Click()
{
    picScreen->setFocus();
    if (SetVesselsPalette && SetVesselsPalette->isVisible()) {
        msgBox(QStringLiteral("Close Set Vessels before opening a new scenario"), MsgButtons::OK, MsgIcon::Exclamation,
               QStringLiteral("Can't Load Scenario Now"));
        return;
    }
    if (cboScenario->currentIndex() < 0)
        return;
    const QString file = fleScenarios.List(cboScenario->currentData().toInt());
    if (file.isEmpty())
        return;
    // A damaged file in the folder must not end the student's session: it is read before the
    // running exercise is touched, and only reported.
    try {
        static_cast<void>(ReadScenario(modShoalmarkCommon::AppFolder(), file));
    } catch (const RuntimeError &e) {
        msgBox(QStringLiteral("Error: ") + e.description() + QStringLiteral("\r\n") + QStringLiteral(" occurred at ")
                   + QStringLiteral("LoadScenario") + QStringLiteral("\r\n"),
               MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Can't load scenario"));
        return;
    }
    Paused = true;
    ScenarioFile = file;
    LoadScenario();
    SetupRadarScreen();
    PositionScreen();
    DrawTicks();
    Paused = false;
    RunSimulation();
}

void frmRadarLand::cmdDiscussion_Click()
{
    showModal(frmDiscussion::instance());
    picScreen->setFocus();
}

void frmRadarLand::mnuSaveScenario_Click()
{
    // A scenario holds at least one vessel; while vessels are being set the list can be empty.
    if (Vessels.Count() == 0) {
        msgBox(QStringLiteral("You have no vessels - please add at least one."), MsgButtons::OK, MsgIcon::Exclamation,
               QStringLiteral("Set Vessels"));
        return;
    }
    frmSaveScenario &d = frmSaveScenario::instance();
    for (int i = 1; i <= Vessels.Count(); ++i) {
        if (!d.loadRow(i))
            break;
        const clsVessel &v = Vessels(i);
        const double size = v.VesselType();
        const QString word = size == 0.15   ? QStringLiteral("Large")
                             : size == 0.1  ? QStringLiteral("Medium")
                             : size == 0.05 ? QStringLiteral("Small")
                                            : QString();
        const auto row = static_cast<std::size_t>(i);
        d.lblVessel[row]->setText(QString(QChar(64 + i)) + QLatin1Char(' ') + word + QStringLiteral(" vessel"));
        d.txtLon[row]->setText(plainNumberText(v.Lon()));
        d.txtLat[row]->setText(plainNumberText(v.Lat()));
        d.txtCourse[row]->setText(plainNumberText(v.ActualCourse()));
        d.txtSpeed[row]->setText(plainNumberText(v.ActualSpeed()));
    }
    showModal(d);
}

void frmRadarLand::mnuRemoveScenario_Click()
{
    showModal(frmRemoveScenario::instance());
    const QString remembered = cboScenario->currentText();
    LoadDemoList();
    for (int e = 0; e < cboScenario->count(); ++e) {
        if (cboScenario->itemText(e) == remembered) {
            cboScenario->setCurrentIndex(e);
            break;
        }
    }
}

// ---- help, manual, support page, about ----

int frmRadarLand::OpenHelpfile(const QString &sFile, const QString &sContext)
{
    using namespace modShoalmarkCommon;
    if (DocsFileExists(sFile)) {
        // The file as it is named on disk, so that a difference of case alone still opens it.
        helmkit::guarded::KvHtmlHelp(HelpLocation(QFileInfo(DocsFilePath(sFile)).fileName(), sContext));
    } else {
        msgBox(QStringLiteral("File ") + DocsFileShown(sFile) + QStringLiteral(" not found"), MsgButtons::OK,
               MsgIcon::Critical, QStringLiteral("Can't open help"));
    }
    return 0;
}

void frmRadarLand::mnuHelpTopics_Click()
{
    OpenHelpfile(QStringLiteral("shoalmarkhelp.chm"), QString());
}

void frmRadarLand::cmdCharts_Click()
{
    OpenHelpfile(QStringLiteral("shoalmarkhelp.chm"), QStringLiteral("charts_in_use.htm"));
}

void frmRadarLand::cmdTutorial_Click()
{
    OpenHelpfile(QStringLiteral("shoalmarktutorial.chm"), QString());
}

void frmRadarLand::mnuTutorial_Click()
{
    cmdTutorial_Click();
}

void frmRadarLand::mnuManual_Click()
{
    modShoalmarkCommon::OpenDocument(QStringLiteral("shoalmarkmanual.pdf"), QStringLiteral("Can't open manual"));
}

QString frmRadarLand::SupportPageAddress()
{
    return QStringLiteral("https://" SHOALMARK_SUPPORT_HOST "/support/support_title.htm");
}

void frmRadarLand::mnuOnlineHelp_Click()
{
    helmkit::guarded::ExecDefaultWebBrowser(SupportPageAddress());
}

void frmRadarLand::mnuAbout_Click()
{
    showModal(frmAbout::instance());
}

// ---- the plotting simulator ----

void frmRadarLand::mnuPlotwake_Click()
{
    modShoalmarkCommon::RunProgramInFolder(QStringLiteral("plotwake"), QStringLiteral("Can't run Plotwake"));
}
