// The plotting simulator's radar picture on a scope of a maximised window at 1280 x 1024: one
// refresh of the picture with five targets on the scope (echo lines, labels, a plot mark at
// every echo, the heading line and the bearing figures), and one painting of the scope's
// background, at each of the ten ranges. Run from the build: the program folder is ../bin.
#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/modRadar.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace modRadar;

namespace {

// The plotting simulator with "CloseQuarters.dem" (five targets) loaded, plotting on at every
// tick, the simulation timer off, the scope at its size in a maximised window at 1280 x 1024.
void startOnce()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    platform::setResponder(&platform::unattendedResponder());   // nothing waits for a user
    modShoalmarkCommon::overrideAppFolder(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"))
                                              .absolutePath());
    InitRadarTables();
    LoadDemo(QStringLiteral("CloseQuarters.dem"));
    frmRadar &w = frmRadar::instance();
    w.cmdPlot->click();
    w.cmdEBL->click();
    w.cmdVRM->click();
    w.picRadarCRT->setGeometry(2, 2, 855, 950);
    frmRadarMDI::instance().setSimEnabled(false);
}

// Range number `index` with the five targets spread over the scope at half the range.
void useRange(int index)
{
    startOnce();
    frmRadarMDI::instance().mnuRange_Click(index);
    const VesselPosition own = VesselPositions[0];
    for (int i = 1; i < VesselCount; ++i) {
        const double bearing = (i * 70.0 + 30.0) * M_PI / 180.0;
        VesselPositions[static_cast<std::size_t>(i)] =
            VesselPosition{own.Lat + 0.5 * RadarRange * std::cos(bearing), own.Lon + 0.5 * RadarRange * std::sin(bearing)};
    }
}

void BM_PlotRefreshRadarPicture(benchmark::State &state)
{
    useRange(static_cast<int>(state.range(0)));
    PlotFrequencyIndex = 0;   // a mark at every echo, every refresh
    for (auto _ : state)
        RefreshRadarPicture(TargetSteps::Never);
    state.SetLabel(QStringLiteral("%1 nm, %2 targets").arg(RadarRange).arg(VesselCount - 1).toStdString());
}
BENCHMARK(BM_PlotRefreshRadarPicture)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void BM_PlotDrawRadarScreen(benchmark::State &state)
{
    useRange(static_cast<int>(state.range(0)));
    for (auto _ : state)
        DrawRadarScreen(VesselPositions[0]);
    state.SetLabel(QStringLiteral("%1 nm").arg(RadarRange).toStdString());
}
BENCHMARK(BM_PlotDrawRadarScreen)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

} // namespace
