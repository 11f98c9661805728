// One revolution of the land radar's beam, unpaced (a test clock makes every wait instant), on
// the shipped default scenario at each of the eight range scales: the work a revolution costs
// on top of its 3.06 s of pacing. Run from the build: the program folder is ../bin.
#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/frmRadarLand.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace modShoalmarkLand;

namespace {

platform::ManualClock testClock;

// The simulator as Main leaves it at the start of its first pass, without the splash.
void startOnce()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    platform::setResponder(&platform::unattendedResponder());   // nothing waits for a user
    modShoalmarkCommon::overrideAppFolder(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"))
                                              .absolutePath());
    ReadBlips();
    LoadSimulation(QStringLiteral("default.tsd"));
    ShowSimulation();
    HeadingMode = 2;   // the run loop starts in Heads-up
}

void BM_LandSweepRevolution(benchmark::State &state)
{
    platform::setClock(&testClock);
    startOnce();
    CurrentRange = &RangeScales(static_cast<int>(state.range(0)) + 1);
    CurrentRange->SetupRange(SweepStep);
    PositionScreen();
    SetupRadarScreen();
    for (auto _ : state)
        Sweep();
    state.SetLabel(QStringLiteral("%1 nm").arg(CurrentRange->sRangeTitle).toStdString());
    platform::setClock(nullptr);
}
BENCHMARK(BM_LandSweepRevolution)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

} // namespace
