#pragma once
// The body of the benchmarks' entry points: Google Benchmark's arguments, then an application
// object of the given kind (offscreen unless a platform is chosen), then the benchmarks.

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

template <class App>
int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
