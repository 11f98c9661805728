// Start-up, the time factor, the yaw table, the start state and the default exercise.
#include "plotwake/modRadar.h"

#include "plotwake/frmBackSim.h"
#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmSplash.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/frmTrueView.h"

#include "common/HelmkitBinding.h"
#include "common/modShoalmarkCommon.h"
#include "common/widgets/frmManeuver.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/EventPump.h"
#include "platform/ProcessEnd.h"
#include "platform/widgets/WidgetTwips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::RuntimeError;

namespace modRadar {

namespace {

// 3 seconds as the start-up measures them, in days.
constexpr double SplashDays = 3.47222223E-05;

// Main and InitRadarTables have no error handling of their own; a run-time error in them ends
// the program with its description and the procedure's name.
[[noreturn]] void ReportStartupError(const RuntimeError &e, const QString &place)
{
    platform::msgBox(QStringLiteral("Error: ") + e.description() + QStringLiteral("\r\n occurred at ") + place,
                     MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Fatal Error"));
    platform::endProcess(1);
}

template <class F>
void trapStartup(const char *place, F &&body)
{
    platform::trapErrors(
        place, [](const RuntimeError &e, const QString &where) { ReportStartupError(e, where); }, body);
}

QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

}   // namespace

void Main()
{
    trapStartup("Main", [] {
        platform::setProgramTitle(QStringLiteral("Quorvel Tessaran 2a"));
        if (helmkit::InUse(QStringLiteral("PLOTWAKE")) == 1)
            platform::endProcess(0);

        // Its load handler shows it; its first activation loads the main window.
        frmSplash &splash = frmSplash::instance();
        const double t0 = platform::now();
        platform::yieldNow();

        InitRadarTables();
        platform::yieldNow();

        frmRadarMDI &mdi = frmRadarMDI::instance();
        frmBackSim &back = frmBackSim::instance();
        back.show();
        back.raise();
        splash.raise();

        frmRadar &w = frmRadar::instance();
        w.setBackColour(platform::colour::Black);
        w.picRadarCRT->hide();
        RunDefaultDemo();
        w.picRadarCRT->show();
        w.setBackColour(platform::colour::White);

        RadarRange = 12;
        DrawRadarScreen(OwnPosition());

        w.cmdEBL->click();
        w.cmdVRM->click();
        RangeRingsOn = true;
        w.lblRR->setVisible(RangeRingsOn);
        mdi.mnuRangeRings->setChecked(RangeRingsOn);
        DrawRadarScreen(OwnPosition());
        platform::yieldNow();

        mdi.hide();
        mdi.move(0, 0);
        back.raise();
        splash.raise();
        mdi.setWindowState(Qt::WindowMaximized);

        platform::waitUntilElapsed(t0, SplashDays);

        // Without a window manager "maximised" is only a request; the screen's size is not.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            mdi.setGeometry(screen->availableGeometry());
        mdi.showMaximized();
        if (QMdiSubWindow *frame = mdi.childFrame(&w)) {
            frame->raise();
            frame->showMaximized();
        }
        platform::yieldNow();
        frmSplash::unload();
        frmBackSim::unload();
    });
}

void InitRadarTables()
{
    trapStartup("InitRadarTables", [] {
        LoadYawTable();
        LoadDemoList();

        TrafficSource = 0;
        RangeTable = RangeTableValues;
        RingSpacingTable = RingSpacingTableValues;
        TimeFactorTable = TimeFactorTableValues;
        PlotIntervalTable = PlotIntervalTableValues;

        frmRadarMDI &mdi = frmRadarMDI::instance();
        const QSize screen = screenSize();
        mdi.move(screen.width(), screen.height());
        mdi.hide();

        frmRadar &w = frmRadar::instance();
        frmTrueView &trueView = frmTrueView::instance();
        // The main window's inner area: Qt lays out a hidden window only when it is shown.
        if (mdi.layout())
            mdi.layout()->activate();
        const double innerWidth = platform::widthTw(mdi.mdiArea);
        const double innerHeight = platform::heightTw(mdi.mdiArea);
        const double side = 0.4 * innerWidth;
        platform::setGeometryTw(&trueView, innerWidth - side, 0.5 * innerHeight, side, side);

        frmTextViewer::instance();
        frmManeuver::instance();

        for (int i = 1; i <= 5; ++i) {
            w.lneVessel.load(i);
            platform::SurfaceLabel *label = w.lblVessel.load(i);
            label->hide();
            label->setText(w.cmdVessel[i]->text());
            trueView.lblVessel.load(i)->setText(w.cmdVessel[i]->text());
        }

        modShoalmarkCommon::BearingMode = QStringLiteral("RELATIVE");
        SeaState = 0;
        HeadingLineOn = true;
        CursorMode = 0;
        platform::yieldNow();
    });
}

void LoadYawTable()
{
    platform::trapErrors(
        "LoadYaw",
        [](const RuntimeError &e, const QString &place) {
            platform::msgBox(e.description(), MsgButtons::OK, MsgIcon::Critical, place);
            platform::endProcess(1);
        },
        [] {
            YawTable = ReadYawFile(modShoalmarkCommon::AppFolder());
            YawPeriod = YawTable.period();
        });
}

void SetTimeFactor(std::int16_t index)
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    mdi.mnuT[TimeFactorIndex]->setChecked(false);
    if (index < 0 || static_cast<std::size_t>(index) >= TimeFactorTable.size())
        platform::raiseError(platform::err::SubscriptOutOfRange);
    TimeFactorIndex = index;
    TimeFactor = TimeFactorTable[static_cast<std::size_t>(index)];
    const TickLength tick = TickLengthOf(mdi.tmrSim.interval(), TimeFactor);
    DaysPerTick = tick.days;
    HoursPerTick = tick.hours;
    mdi.mnuT[index]->setChecked(true);
    frmRadar::instance().cboTimeFactor->setCurrentIndex(index);
}

void SaveStartState()
{
    const auto n = static_cast<std::size_t>(VesselCount < 0 ? 0 : VesselCount);
    StartPositions.assign(n + 1, VesselPosition{});
    StartMotions.assign(n + 1, VesselMotion{});
    for (std::size_t i = 0; i < n && i < VesselPositions.size(); ++i) {
        StartPositions[i] = VesselPositions[i];
        StartMotions[i] = VesselMotions[i];
    }
}

void RestoreStartState()
{
    const auto n = static_cast<std::size_t>(VesselCount < 0 ? 0 : VesselCount);
    for (std::size_t i = 0; i < n && i < StartPositions.size() && i < VesselPositions.size(); ++i) {
        VesselPositions[i] = StartPositions[i];
        VesselMotions[i] = StartMotions[i];
    }
}

void RunDefaultDemo()
{
    LoadDemo(QStringLiteral("Default.dem"));
    SetTimeFactor(StartTimeFactorIndex);
    frmRadar::instance().cmdPlot->click();
    frmRadarMDI::instance().setSimEnabled(true);
}

}   // namespace modRadar
