// The main window's menu bar, its window events and its F1 help. Most items are a second way to
// a control of the radar window: they press its button or select its option, so that the
// control's own handler runs.
#include "plotwake/frmRadarMDI.h"

#include "plotwake/frmAbout.h"
#include "plotwake/frmCPAComputer.h"
#include "plotwake/frmRadar.h"
#include "plotwake/modRadar.h"

#include "common/Documentation.h"
#include "common/ProgramFolderStart.h"
#include "common/modShoalmarkCommon.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/ProcessEnd.h"
#include "platform/RuntimeError.h"
#include "platform/widgets/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>

using namespace modRadar;

namespace {

frmRadar &radar()
{
    return frmRadar::instance();
}

// F1 pressed in any window of the program opens its help file.
class HelpKey : public QObject {
public:
    explicit HelpKey(frmRadarMDI &main) : QObject(&main), m_main(main) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                if (!key->isAutoRepeat())
                    m_main.ShowF1Help();
                return true;
            }
        }
        return false;
    }

private:
    frmRadarMDI &m_main;
};

// The picture area's colour for each sea state: calm, moderate, heavy.
constexpr platform::ColourValue SeaColours[] = {
    platform::rgbValue(163, 215, 245),
    platform::rgbValue(176, 187, 196),
    platform::rgbValue(111, 129, 142),
};

}   // namespace

frmRadarMDI::~frmRadarMDI()
{
    if (m_helpKey && qApp)
        qApp->removeEventFilter(m_helpKey);
}

void frmRadarMDI::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto item = [this](QMenu *menu, const QString &caption, void (frmRadarMDI::*handler)()) {
        QAction *a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    const auto checkable = [&item](QMenu *menu, const QString &caption, void (frmRadarMDI::*handler)(), bool on) {
        QAction *a = item(menu, caption, handler);
        a->setCheckable(true);
        a->setChecked(on);
        return a;
    };
    // An indexed group of items; the handler gets the index.
    const auto group = [this](QMenu *menu, platform::ControlArray<QAction> &items, const QStringList &captions,
                              void (frmRadarMDI::*handler)(int), bool checkable, int checkedIndex) {
        for (int i = 0; i < captions.size(); ++i) {
            QAction *a = menu->addAction(captions[i]);
            a->setCheckable(checkable);
            a->setChecked(checkable && i == checkedIndex);
            connect(a, &QAction::triggered, this, [this, handler, i] { (this->*handler)(i); });
            items.set(i, a);
        }
    };
    const QStringList letters = {QStringLiteral("&A"), QStringLiteral("&B"), QStringLiteral("&C"),
                                 QStringLiteral("&D"), QStringLiteral("&E"), QStringLiteral("&F")};

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuShoalmark = item(mnuFile, QStringLiteral("Run &Tessaran 3"), &frmRadarMDI::mnuShoalmark_Click);
    mnuFile->addSeparator();
    mnuExit = item(mnuFile, QStringLiteral("E&xit Tessaran"), &frmRadarMDI::mnuExit_Click);

    mnuSimulator = bar->addMenu(QStringLiteral("&Simulator"));
    mnuRepeat = item(mnuSimulator, QStringLiteral("Re&peat"), &frmRadarMDI::mnuRepeat_Click);
    mnuPause = checkable(mnuSimulator, QStringLiteral("&Pause"), &frmRadarMDI::mnuPause_Click, false);
    mnuTimeFactor = mnuSimulator->addMenu(QStringLiteral("&Time Factor"));
    group(mnuTimeFactor, mnuT,
          {QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x5"), QStringLiteral("x10"),
           QStringLiteral("x30"), QStringLiteral("x60"), QStringLiteral("x120")},
          &frmRadarMDI::mnuT_Click, true, -1);
    mnuSimulator->addSeparator();
    mnuManeuver = mnuSimulator->addMenu(QStringLiteral("&Maneuver"));
    group(mnuManeuver, mnuManeuverVessel, letters, &frmRadarMDI::mnuManeuverVessel_Click, false, -1);
    mnuCPAInfo = mnuSimulator->addMenu(QStringLiteral("CPA &Info"));
    group(mnuCPAInfo, mnuCPAVessel, letters, &frmRadarMDI::mnuCPAVessel_Click, false, -1);
    mnuJumpto = mnuSimulator->addMenu(QStringLiteral("&Jump to Vessel"));
    group(mnuJumpto, mnuJumptoVessel, letters, &frmRadarMDI::mnuJumptoVessel_Click, false, -1);
    mnuSimulator->addSeparator();
    mnuCPAComputer = item(mnuSimulator, QStringLiteral("&CPA Computer..."), &frmRadarMDI::mnuCPAComputer_Click);
    mnuSimulator->addSeparator();
    mnuTrueView = checkable(mnuSimulator, QStringLiteral("True &View..."), &frmRadarMDI::mnuTrueView_Click, false);
    mnuSimulator->addSeparator();
    mnuIdentify = item(mnuSimulator, QStringLiteral("I&dentify"), &frmRadarMDI::mnuIdentify_Click);
    mnuSimulator->addSeparator();
    mnuRadarMode = mnuSimulator->addMenu(QStringLiteral("&Radar Mode"));
    mnuHeadsUp = checkable(mnuRadarMode, QStringLiteral("&Heads-up"), &frmRadarMDI::mnuHeadsUp_Click, true);
    mnuNorthup = checkable(mnuRadarMode, QStringLiteral("&North-up"), &frmRadarMDI::mnuNorthup_Click, false);
    mnuEBLVRMMode = mnuSimulator->addMenu(QStringLiteral("&EBL/VRM Mode"));
    mnuKeysMode = checkable(mnuEBLVRMMode, QStringLiteral("&Keys Mode"), &frmRadarMDI::mnuKeysMode_Click, true);
    mnuCursorMode = checkable(mnuEBLVRMMode, QStringLiteral("&Cursor Mode"), &frmRadarMDI::mnuCursorMode_Click, false);

    mnuRadar = bar->addMenu(QStringLiteral("&Radar"));
    mnuRangeMenu = mnuRadar->addMenu(QStringLiteral("&Range"));
    group(mnuRangeMenu, mnuRange,
          {QStringLiteral("0.125"), QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("0.75"),
           QStringLiteral("1.5"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("12"), QStringLiteral("24"),
           QStringLiteral("36")},
          &frmRadarMDI::mnuRange_Click, true, -1);
    mnuRangeRings = checkable(mnuRadar, QStringLiteral("R&ange Rings"), &frmRadarMDI::mnuRangeRings_Click, false);
    mnuVRM = checkable(mnuRadar, QStringLiteral("&VRM"), &frmRadarMDI::mnuVRM_Click, false);
    mnuEBL = checkable(mnuRadar, QStringLiteral("&EBL"), &frmRadarMDI::mnuEBL_Click, false);
    mnuSHL = checkable(mnuRadar, QStringLiteral("&SHL"), &frmRadarMDI::mnuSHL_Click, true);
    mnuBearings = mnuRadar->addMenu(QStringLiteral("&Bearings"));
    mnuBearingRelative =
        checkable(mnuBearings, QStringLiteral("&Relative"), &frmRadarMDI::mnuBearingRelative_Click, true);
    mnuBearingCourse = checkable(mnuBearings, QStringLiteral("&Course"), &frmRadarMDI::mnuBearingCourse_Click, false);
    mnuPlot = mnuRadar->addMenu(QStringLiteral("&Plot"));
    mnuPlotOnOff = checkable(mnuPlot, QStringLiteral("&On/Off"), &frmRadarMDI::mnuPlotOnOff_Click, false);
    mnuPlot->addSeparator();
    group(
        mnuPlot, mnuPlotFrequency,
        {QStringLiteral("&Continuous"), QStringLiteral("&3 min"), QStringLiteral("&6 min"), QStringLiteral("&12 min")},
        &frmRadarMDI::mnuPlotFrequency_Click, true, 0);

    mnuTargets = bar->addMenu(QStringLiteral("&Targets"));
    mnuDemos = item(mnuTargets, QStringLiteral("&Demonstration targets..."), &frmRadarMDI::mnuDemos_Click);
    mnuSetYourOwnTargets =
        item(mnuTargets, QStringLiteral("&Set Your Own Targets..."), &frmRadarMDI::mnuSetYourOwnTargets_Click);
    mnuRandomTargets = item(mnuTargets, QStringLiteral("&Random targets..."), &frmRadarMDI::mnuRandomTargets_Click);

    mnuSeasMenu = bar->addMenu(QStringLiteral("S&eas"));
    group(mnuSeasMenu, mnuSeas, {QStringLiteral("&Calm"), QStringLiteral("&Moderate"), QStringLiteral("&Heavy")},
          &frmRadarMDI::mnuSeas_Click, true, 0);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpTopics = item(mnuHelp, QStringLiteral("&Help Topics"), &frmRadarMDI::mnuHelpTopics_Click);
    mnuTutorial = item(mnuHelp, QStringLiteral("&Tutorial"), &frmRadarMDI::mnuTutorial_Click);
    mnuManual = item(mnuHelp, QStringLiteral("Radar Navigation &Manual"), &frmRadarMDI::mnuManual_Click);
    mnuHelp->addSeparator();
    mnuAbout = item(mnuHelp, QStringLiteral("&About Tessaran..."), &frmRadarMDI::mnuAbout_Click);
}

// ---- the window's events ----

void frmRadarMDI::Form_Load()
{
    // The desktop help file of the old program has no counterpart here: F1 opens the help.
    HelpFile = QStringLiteral("shoalmarkhelp.chm");
    m_helpKey = new HelpKey(*this);
    qApp->installEventFilter(m_helpKey);
}

void frmRadarMDI::ShowF1Help()
{
    OpenHelp(HelpFile);
}

void frmRadarMDI::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Form_QueryUnload();
}

void frmRadarMDI::Form_QueryUnload()
{
    // Every other window first (the last loaded, or the first when the last is this one), then
    // this one; the program ends with it.
    while (platform::LoadedForms::count() > 1) {
        const QList<QWidget *> loaded = platform::LoadedForms::list();
        QWidget *victim = loaded.last() == this ? loaded.first() : loaded.last();
        platform::LoadedForms::unload(victim);
    }
    tmrSim.stop();
    unload();
    platform::endProcess(0);
}

void frmRadarMDI::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmRadarMDI::Form_Resize()
{
    try {
        if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        if (!frmRadar::isLoaded())
            return;
        const QFrame *panel = radar().pnlRadar;
        const int panelRight = panel->x() + panel->width();
        if (panelRight > width())
            resize(panelRight, height());
        // A window much taller than wide (0.8 of its height more than its width) is cut down.
        if (0.8 * height() > width())
            resize(width(), static_cast<int>(0.8 * width()));
    } catch (const platform::RuntimeError &) {
        // A window too small for its controls is no reason to stop.
    }
}

// ---- File ----

void frmRadarMDI::mnuShoalmark_Click()
{
    modShoalmarkCommon::RunProgramInFolder(QStringLiteral("shoalmark"), QStringLiteral("Can't run Shoalmark"));
}

void frmRadarMDI::mnuExit_Click()
{
    // Unloading the main window unloads every other one first.
    Form_QueryUnload();
}

// ---- Simulator ----

void frmRadarMDI::mnuRepeat_Click()
{
    radar().cmdRepeat->click();
}

void frmRadarMDI::mnuPause_Click()
{
    radar().cmdPause->click();
}

void frmRadarMDI::mnuT_Click(int index)
{
    SetTimeFactor(static_cast<std::int16_t>(index));
}

void frmRadarMDI::mnuManeuverVessel_Click(int index)
{
    radar().optManeuver->click();
    radar().cmdVessel[index]->click();
}

void frmRadarMDI::mnuCPAVessel_Click(int index)
{
    radar().optCPA->click();
    radar().cmdVessel[index]->click();
}

void frmRadarMDI::mnuJumptoVessel_Click(int index)
{
    radar().optJumpTo->click();
    radar().cmdVessel[index]->click();
}

void frmRadarMDI::mnuCPAComputer_Click()
{
    platform::showModal(frmCPAComputer::instance());
}

void frmRadarMDI::mnuTrueView_Click()
{
    ShowTrueView();
}

void frmRadarMDI::mnuIdentify_Click()
{
    // The letters stay until the next tick hides them.
    ShowVesselLabels(true);
}

namespace {

// The scope drawn anew for a change of presentation or bearings: its figures and echoes follow
// at once, also during a pause, and the EBL's readout reads in the new way. A change of bearings
// keeps the orientation, and with it the student's plot.
void redrawForNewPresentation(PlotMarks marks)
{
    DrawRadarScreen(OwnPosition(), marks);
    RefreshRadarPicture(TargetSteps::Never);
    if (EBLOn)
        UpdateEBL();
}

}   // namespace

void frmRadarMDI::mnuHeadsUp_Click()
{
    NorthUp = false;
    radar().lblMode->setText(QStringLiteral("Heads up -- M"));
    mnuHeadsUp->setChecked(true);
    mnuNorthup->setChecked(false);
    redrawForNewPresentation(PlotMarks::PaintOver);
}

void frmRadarMDI::mnuNorthup_Click()
{
    NorthUp = true;
    radar().lblMode->setText(QStringLiteral("North up -- M"));
    mnuNorthup->setChecked(true);
    mnuHeadsUp->setChecked(false);
    redrawForNewPresentation(PlotMarks::PaintOver);
}

void frmRadarMDI::mnuKeysMode_Click()
{
    radar().optKeysMode->click();
}

void frmRadarMDI::mnuCursorMode_Click()
{
    radar().optCursorMode->click();
}

// ---- Radar ----

void frmRadarMDI::mnuRange_Click(int index)
{
    mnuRange[RangeIndex]->setChecked(false);
    mnuRange[index]->setChecked(true);
    RangeIndex = static_cast<std::int16_t>(index);
    SetRange(RangeTable[static_cast<std::size_t>(index)]);
}

void frmRadarMDI::mnuRangeRings_Click()
{
    radar().cmdRR->click();
}

void frmRadarMDI::mnuVRM_Click()
{
    radar().cmdVRM->click();
}

void frmRadarMDI::mnuEBL_Click()
{
    radar().cmdEBL->click();
}

void frmRadarMDI::mnuSHL_Click()
{
    HeadingLineOn = !HeadingLineOn;
    mnuSHL->setChecked(HeadingLineOn);
    radar().lneSHL->setVisible(HeadingLineOn);
}

void frmRadarMDI::mnuBearingRelative_Click()
{
    modShoalmarkCommon::BearingMode = QStringLiteral("RELATIVE");
    redrawForNewPresentation(PlotMarks::Keep);
    mnuBearingRelative->setChecked(true);
    mnuBearingCourse->setChecked(false);
}

void frmRadarMDI::mnuBearingCourse_Click()
{
    modShoalmarkCommon::BearingMode = QStringLiteral("COURSE");
    redrawForNewPresentation(PlotMarks::Keep);
    mnuBearingCourse->setChecked(true);
    mnuBearingRelative->setChecked(false);
}

void frmRadarMDI::mnuPlotOnOff_Click()
{
    radar().cmdPlot->click();
}

void frmRadarMDI::mnuPlotFrequency_Click(int index)
{
    SetPlotFrequency(static_cast<std::int16_t>(index));
}

// ---- Targets ----

void frmRadarMDI::selectTraffic(int n)
{
    frmRadar &w = radar();
    if (w.cboSetTraffic->currentIndex() == n)
        w.setTrafficIndex(-1);
    w.setTrafficIndex(n);
}

void frmRadarMDI::mnuDemos_Click()
{
    selectTraffic(0);
}

void frmRadarMDI::mnuSetYourOwnTargets_Click()
{
    selectTraffic(1);
}

void frmRadarMDI::mnuRandomTargets_Click()
{
    selectTraffic(2);
}

// ---- Seas ----

void frmRadarMDI::mnuSeas_Click(int index)
{
    mnuSeas[SeaState]->setChecked(false);
    mnuSeas[index]->setChecked(true);
    SeaState = static_cast<std::int16_t>(index);
    frmRadar &w = radar();
    for (int i = 0; i <= 2; ++i)
        w.imgSeaState[i]->setVisible(i == index);
    QPalette p = w.picControls->palette();
    p.setColor(QPalette::Window, platform::toQColor(SeaColours[index]));
    w.picControls->setPalette(p);
}

// ---- Help ----

void frmRadarMDI::mnuHelpTopics_Click()
{
    OpenHelp(QStringLiteral("shoalmarkhelp.chm"));
}

void frmRadarMDI::mnuTutorial_Click()
{
    OpenHelp(QStringLiteral("shoalmarktutorial.chm"));
}

void frmRadarMDI::mnuManual_Click()
{
    modShoalmarkCommon::OpenDocument(QStringLiteral("shoalmarkmanual.pdf"), QStringLiteral("Can't open manual"));
}

void frmRadarMDI::mnuAbout_Click()
{
    platform::showModal(frmAbout::instance());
}
