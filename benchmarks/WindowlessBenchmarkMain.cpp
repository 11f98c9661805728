// Entry point of the benchmarks of the two radar pictures, which draw on canvases without any
// window: an application object without widgets (offscreen unless a platform is chosen; fonts,
// pictures and timers work), then Google Benchmark.
#include "RunBenchmarks.h"

#include "platform/EventDispatch.h"

int main(int argc, char **argv)
{
    return runBenchmarks<platform::GuiApplication>(argc, argv);
}
