#pragma once
// The clock: a millisecond tick count and the present date-time, from one replaceable object.
// Tests install a ManualClock that advances only when told, or at once when something waits.

#include <cstdint>
#include <functional>
#include <map>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start; never goes back, never wraps.
    virtual std::int64_t tickCount() = 0;
    // The present local date-time in days (see DateTime.h).
    virtual double now() = 0;
    // Returns once tickCount() >= deadline, handling window events meanwhile. Never spins:
    // the real clock sleeps in the event loop until an event or the deadline arrives.
    virtual void waitUntilTick(std::int64_t deadline) = 0;
};

// Installs a clock (not owned); nullptr gives back the system clock.
void setClock(Clock *clock);
Clock &clock();

inline std::int64_t tickCount()
{
    return clock().tickCount();
}
inline double now()
{
    return clock().now();
}
inline void waitUntilTick(std::int64_t deadline)
{
    clock().waitUntilTick(deadline);
}

// Waits in the event loop until `days` have passed since the date-time `since` (a splash that
// stays until a few seconds have passed since the start).
void waitUntilElapsed(double since, double days);

// A clock for tests: time stands still until advance() or a wait moves it. Actions scheduled
// with at() run when the time reaches them (from advance() or a wait), in time order.
class ManualClock : public Clock {
public:
    explicit ManualClock(double startDateTime = 46000.5, std::int64_t startTick = 1000);
    std::int64_t tickCount() override;
    double now() override;
    // Jumps to the deadline (running the actions due on the way), then yields once.
    void waitUntilTick(std::int64_t deadline) override;

    void advance(std::int64_t milliseconds);
    void at(std::int64_t tick, std::function<void()> action);
    void after(std::int64_t milliseconds, std::function<void()> action)
    {
        at(m_tick + milliseconds, std::move(action));
    }
    // Milliseconds that passed inside waitUntilTick since construction (how long the program
    // waited); a wait nested in another counts once.
    std::int64_t waitedMilliseconds() const { return m_waited; }

private:
    void moveTo(std::int64_t tick);
    std::int64_t m_tick;
    std::int64_t m_startTick;
    double m_startDateTime;
    std::int64_t m_waited = 0;
    int m_waitDepth = 0;
    std::multimap<std::int64_t, std::function<void()>> m_actions;
};

}   // namespace platform
