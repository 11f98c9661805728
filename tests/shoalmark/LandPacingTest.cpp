// The one revolution that runs on the system clock: it lasts its paced 3.06 s of real time and
// spends that time asleep in the event loop, not spinning (the program runs for hours on laptops).
#include "LandFixture.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/resource.h>

using namespace modShoalmarkLand;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Instrumented code does the same work several times slower; a wait that spun would still take
// the whole core.
constexpr double MostProcessorShare = 0.15;
#else
constexpr double MostProcessorShare = 0.05;
#endif

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class PacingTest : public landtest::LandFixture {};

}   // namespace

TEST_F(PacingTest, OneRevolutionTakesItsPacedTimeAndLittleProcessorTime)
{
    loadLand();
    RangeRingsOn = true;
    VRM = 0.4f;
    VRMOn = true;
    EBLOn = true;
    platform::setClock(nullptr);   // the system clock from here on

    const std::int64_t tickStart = platform::tickCount();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    Sweep();
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const std::int64_t ticks = platform::tickCount() - tickStart;

    // 360 degrees at 8.5 ms by the tick count, which counts whole milliseconds.
    EXPECT_GE(ticks, 3060);
    EXPECT_GE(wall, 3.059);
    EXPECT_LT(wall, 5.0);   // no oversleeping (with room for a busy machine)
    RecordProperty("revolution_ms", static_cast<int>(wall * 1000));
    RecordProperty("cpu_ms", static_cast<int>(cpu * 1000));
    std::printf("[ paced    ] one revolution: %.0f ms wall, %.1f ms processor (%.2f %%)\n", wall * 1000, cpu * 1000,
                100.0 * cpu / wall);
    EXPECT_LT(cpu, MostProcessorShare * wall) << "processor " << cpu * 1000 << " ms of " << wall * 1000 << " ms";
    EXPECT_TRUE(responder.messages().empty());
}
