// Entry point of the benchmarks of the two radar pictures, which draw on canvases without any
// window: an application object without widgets (offscreen unless a platform is chosen; fonts,
// pictures and timers work), then Google Benchmark.
#include "platform/EventDispatch.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::GuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
