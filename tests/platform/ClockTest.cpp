#include "platform/Clock.h"

#include "platform/DateTime.h"
#include "platform/ProcessEnd.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

using namespace platform;

namespace {

struct ClockGuard {
    ~ClockGuard() { setClock(nullptr); }
};

struct HookGuard {
    ~HookGuard() { setProcessEndHook({}); }
};

double cpuMilliseconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

void postCall(QObject *context, std::function<void()> f)
{
    QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

}   // namespace

// --- the test clock -------------------------------------------------------------------------

TEST(ManualClock, StandsStillUntilAdvanced)
{
    ManualClock c(46000.5, 1000);
    EXPECT_EQ(c.tickCount(), 1000);
    EXPECT_DOUBLE_EQ(c.now(), 46000.5);
    EXPECT_EQ(c.tickCount(), 1000);
    c.advance(3600 * 1000);
    EXPECT_EQ(c.tickCount(), 1000 + 3600 * 1000);
    EXPECT_NEAR(c.now(), 46000.5 + 1.0 / 24, 1e-9);
    c.advance(-500);   // time never goes back
    EXPECT_EQ(c.tickCount(), 1000 + 3600 * 1000);
}

TEST(ManualClock, ActionsRunInTimeOrderAtTheirTime)
{
    ManualClock c(0.0, 0);
    std::vector<std::pair<char, std::int64_t>> seen;
    auto record = [&](char name) { return [&, name] { seen.emplace_back(name, c.tickCount()); }; };
    c.at(300, record('c'));
    c.at(100, record('a'));
    c.at(200, record('b'));
    c.at(200, record('B'));   // same time: in the order scheduled
    c.at(900, record('z'));
    c.advance(250);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair('a', std::int64_t(100)));
    EXPECT_EQ(seen[1], std::make_pair('b', std::int64_t(200)));
    EXPECT_EQ(seen[2], std::make_pair('B', std::int64_t(200)));
    EXPECT_EQ(c.tickCount(), 250);
    c.advance(50);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3], std::make_pair('c', std::int64_t(300)));
    EXPECT_EQ(c.waitedMilliseconds(), 0);   // advancing is not waiting
}

TEST(ManualClock, ActionsMayScheduleMoreAndLateOnesRunWithoutGoingBack)
{
    ManualClock c(0.0, 0);
    std::vector<std::int64_t> ticks;
    c.at(10, [&] {
        ticks.push_back(c.tickCount());
        c.after(5, [&] { ticks.push_back(c.tickCount()); });     // due within this advance
        c.after(500, [&] { ticks.push_back(c.tickCount()); });   // beyond it
    });
    c.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{10, 15}));
    c.at(20, [&] { ticks.push_back(c.tickCount()); });   // already past: runs at the present time
    c.advance(0);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{10, 15, 100}));
    EXPECT_EQ(c.tickCount(), 100);
}

TEST(ManualClock, WaitJumpsToTheDeadlineThenHandlesEvents)
{
    ManualClock c(0.5, 5000);
    QObject context;
    bool handled = false;
    std::int64_t actionTick = -1;
    c.at(5100, [&] {
        actionTick = c.tickCount();
        postCall(&context, [&] { handled = true; });
    });
    c.waitUntilTick(5250);
    EXPECT_EQ(actionTick, 5100);
    EXPECT_TRUE(handled);   // the one yield after the jump
    EXPECT_EQ(c.tickCount(), 5250);
    EXPECT_EQ(c.waitedMilliseconds(), 250);
    EXPECT_NEAR(c.now(), 0.5 + 250.0 / 86400000.0, 1e-12);

    // A deadline already reached moves nothing but still yields.
    handled = false;
    postCall(&context, [&] { handled = true; });
    c.waitUntilTick(5000);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.tickCount(), 5250);
    EXPECT_EQ(c.waitedMilliseconds(), 250);
}

TEST(ManualClock, ANestedWaitCountsOnce)
{
    ManualClock c(0.0, 0);
    c.at(100, [&] { c.waitUntilTick(400); });   // a handler that waits inside the wait
    c.waitUntilTick(300);
    EXPECT_EQ(c.tickCount(), 400);
    EXPECT_EQ(c.waitedMilliseconds(), 400);
}

TEST(ManualClock, AnEndInsideAWaitLeavesTheWait)
{
    HookGuard hook;
    setProcessEndHook([](int) {});
    ManualClock c(0.0, 0);
    QObject context;
    c.at(50, [&] { postCall(&context, [] { endProcess(2); }); });
    bool ended = false;
    try {
        c.waitUntilTick(100);
    } catch (const ProcessEnded &e) {
        ended = e.exitCode == 2;
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(hasDeferredException());
}

TEST(ClockSelection, InstalledClockServesTheFreeFunctions)
{
    ClockGuard guard;
    ManualClock manual(12345.25, 777);
    setClock(&manual);
    EXPECT_EQ(&platform::clock(), &manual);
    EXPECT_EQ(tickCount(), 777);
    EXPECT_DOUBLE_EQ(now(), 12345.25);
    waitUntilTick(800);
    EXPECT_EQ(tickCount(), 800);
    setClock(nullptr);
    EXPECT_NE(&platform::clock(), &manual);
}

// --- the system clock -----------------------------------------------------------------------

TEST(SystemClock, TicksFollowRealTimeAndDateTimeIsThePresent)
{
    ClockGuard guard;
    setClock(nullptr);
    const std::int64_t t0 = tickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::int64_t t1 = tickCount();
    EXPECT_GE(t1 - t0, 30);
    EXPECT_LT(t1 - t0, 2000);
    const double expected = toDateTimeValue(QDateTime::currentDateTime());
    EXPECT_NEAR(now(), expected, 2.0 / SecondsPerDay);
    EXPECT_GT(now(), 40000.0);   // a date of this century, not a count from zero
}

TEST(SystemClock, WaitSleepsInsteadOfSpinning)
{
    ClockGuard guard;
    setClock(nullptr);
    const double cpu0 = cpuMilliseconds();
    const std::int64_t start = tickCount();
    waitUntilTick(start + 200);
    const std::int64_t elapsed = tickCount() - start;
    const double cpu = cpuMilliseconds() - cpu0;
    EXPECT_GE(elapsed, 200);
    EXPECT_LT(elapsed, 1000);
    EXPECT_LT(cpu, 20.0) << "a 200 ms wait used " << cpu << " ms of processor time";
}

TEST(SystemClock, EventsAreHandledWhileWaiting)
{
    ClockGuard guard;
    setClock(nullptr);
    QObject context;
    const std::int64_t start = tickCount();
    std::int64_t postedAt = -1, timerAt = -1;
    postCall(&context, [&] { postedAt = tickCount(); });
    QTimer::singleShot(60, &context, [&] { timerAt = tickCount(); });
    waitUntilTick(start + 200);
    const std::int64_t end = tickCount();
    ASSERT_GE(postedAt, 0);
    ASSERT_GE(timerAt, 0);
    EXPECT_LT(postedAt - start, 50);   // at once, not at the end of the wait
    EXPECT_GE(timerAt - start, 60);
    EXPECT_LT(timerAt, start + 200);   // during the wait
    EXPECT_GE(end - start, 200);       // events did not cut the wait short
}

TEST(SystemClock, AWaitWhoseDeadlinePassedReturnsAtOnce)
{
    ClockGuard guard;
    setClock(nullptr);
    const std::int64_t start = tickCount();
    waitUntilTick(start - 1000);
    EXPECT_LT(tickCount() - start, 50);
}

TEST(SystemClock, AnEndInsideAHandlerLeavesTheWait)
{
    ClockGuard guard;
    HookGuard hook;
    setClock(nullptr);
    int ends = 0;
    setProcessEndHook([&](int) { ++ends; });
    QObject context;
    QTimer::singleShot(20, &context, [] { endProcess(5); });
    const std::int64_t start = tickCount();
    bool ended = false;
    try {
        waitUntilTick(start + 3000);
    } catch (const ProcessEnded &e) {
        ended = e.exitCode == 5;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(tickCount() - start, 1500);
    EXPECT_FALSE(hasDeferredException());
}

TEST(WaitUntilElapsed, WaitsInTheClockUntilTheTimeSinceTheStartHasPassed)
{
    ClockGuard guard;
    ManualClock clock;
    setClock(&clock);
    const double start = now();
    clock.advance(1500);   // work done since the start
    waitUntilElapsed(start, 4.0 / SecondsPerDay);
    EXPECT_GE((now() - start) * SecondsPerDay, 4.0 - 1e-6);
    EXPECT_LE((now() - start) * SecondsPerDay, 4.01);
    EXPECT_NEAR(clock.waitedMilliseconds(), 2500, 10);

    const std::int64_t waited = clock.waitedMilliseconds();
    waitUntilElapsed(start, 1.0 / SecondsPerDay);   // long past: returns at once
    EXPECT_EQ(clock.waitedMilliseconds(), waited);
}
