#include "platform/EventPump.h"

#include "platform/ProcessEnd.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <thread>

using namespace platform;

namespace {

struct HookGuard {
    ~HookGuard() { setProcessEndHook({}); }
};

void postCall(QObject *context, std::function<void()> f)
{
    QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

std::int64_t steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A posted call that posts itself again each time it runs: counts how often events were handled.
struct RoundCounter {
    QObject context;
    int rounds = 0;
    bool running = true;
    void post()
    {
        postCall(&context, [this] {
            ++rounds;
            if (running)
                post();
        });
    }
};

}   // namespace

TEST(EventPump, YieldNowHandlesPostedCallsAndDueTimers)
{
    QObject context;
    bool posted = false, timed = false;
    postCall(&context, [&] { posted = true; });
    QTimer::singleShot(0, &context, [&] { timed = true; });
    yieldNow();
    yieldNow();   // a zero timer may need a second round
    EXPECT_TRUE(posted);
    EXPECT_TRUE(timed);
}

TEST(EventPump, YieldHandlesEventsOnceAMillisecondHasPassed)
{
    QObject context;
    bool posted = false;
    yieldNow();
    postCall(&context, [&] { posted = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    yield();
    EXPECT_TRUE(posted);
}

TEST(EventPump, YieldIsThrottledToRealTime)
{
    RoundCounter counter;
    counter.post();
    const std::int64_t start = steadyMilliseconds();
    for (int i = 0; i < 300000; ++i)
        yield();
    const std::int64_t elapsed = steadyMilliseconds() - start;
    counter.running = false;
    yieldNow();
    // Events are handled at most about once a millisecond, however often yield is called.
    EXPECT_GE(counter.rounds, 1);
    EXPECT_LE(counter.rounds, elapsed + 3) << "over " << elapsed << " ms";
}

TEST(EventPump, YieldKeepsHandlingEventsDuringALongLoop)
{
    // A handler that posts more work is served again and again by a busy loop that only yields.
    RoundCounter counter;
    counter.post();
    const std::int64_t start = steadyMilliseconds();
    while (steadyMilliseconds() - start < 30)
        yield();
    counter.running = false;
    yieldNow();
    EXPECT_GE(counter.rounds, 5);
}

TEST(EventPump, AnEndInsideAHandlerComesOutOfTheYield)
{
    HookGuard guard;
    setProcessEndHook([](int) {});
    QObject context;
    postCall(&context, [] { endProcess(4); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    bool ended = false;
    try {
        yield();
    } catch (const ProcessEnded &e) {
        ended = e.exitCode == 4;
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(hasDeferredException());
}

TEST(EventPump, AThrottledYieldStillRethrowsADeferredException)
{
    yieldNow();
    deferException(std::make_exception_ptr(ProcessEnded{9}));
    bool ended = false;
    try {
        yield();   // within the millisecond: no events, but the end is not swallowed
    } catch (const ProcessEnded &e) {
        ended = e.exitCode == 9;
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(hasDeferredException());
}

TEST(EventPump, WaitForEventsReturnsEarlyOnAnEvent)
{
    QObject context;
    bool handled = false;
    QTimer::singleShot(20, &context, [&] { handled = true; });
    const std::int64_t start = steadyMilliseconds();
    while (!handled && steadyMilliseconds() - start < 5000)
        waitForEvents(5000);
    EXPECT_TRUE(handled);
    EXPECT_LT(steadyMilliseconds() - start, 2000);
}

TEST(EventPump, WaitForEventsSleepsUpToItsTimeWithoutEvents)
{
    yieldNow();
    const std::int64_t start = steadyMilliseconds();
    waitForEvents(40);
    const std::int64_t elapsed = steadyMilliseconds() - start;
    EXPECT_GE(elapsed, 40);
    EXPECT_LT(elapsed, 1000);
}
