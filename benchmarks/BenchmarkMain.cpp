// Entry point of the benchmarks: the programs' application object (offscreen unless a platform
// is chosen), then Google Benchmark.
#include "RunBenchmarks.h"

#include "platform/widgets/Application.h"

int main(int argc, char **argv)
{
    return runBenchmarks<platform::Application>(argc, argv);
}
