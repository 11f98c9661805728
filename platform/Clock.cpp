#include "platform/Clock.h"

#include "platform/DateTime.h"
#include "platform/EventPump.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace platform {

namespace {
class SystemClock : public Clock {
public:
    std::int64_t tickCount() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    double now() override { return toDateTimeValue(QDateTime::currentDateTime()); }

    void waitUntilTick(std::int64_t deadline) override
    {
        std::int64_t remaining = deadline - tickCount();
        if (remaining <= 0) {
            yield();
            return;
        }
        // Events that arrive wake the loop early; every round sleeps again for what is left.
        while (remaining > 0) {
            waitForEvents(remaining);
            remaining = deadline - tickCount();
        }
    }
};

SystemClock &systemClock()
{
    static SystemClock c;
    return c;
}

Clock *installed = nullptr;
}   // namespace

void setClock(Clock *c)
{
    installed = c;
}

Clock &clock()
{
    return installed ? *installed : systemClock();
}

ManualClock::ManualClock(double startDateTime, std::int64_t startTick)
    : m_tick(startTick), m_startTick(startTick), m_startDateTime(startDateTime)
{}

std::int64_t ManualClock::tickCount()
{
    return m_tick;
}

double ManualClock::now()
{
    return m_startDateTime + static_cast<double>(m_tick - m_startTick) / (SecondsPerDay * 1000.0);
}

void ManualClock::waitUntilTick(std::int64_t deadline)
{
    // Time that passes in a wait nested inside an action or handler of this one counts once.
    struct Counting {
        ManualClock &clock;
        std::int64_t start;
        ~Counting()
        {
            if (--clock.m_waitDepth == 0)
                clock.m_waited += clock.m_tick - start;
        }
    } counting{*this, m_tick};
    ++m_waitDepth;
    if (deadline > m_tick)
        moveTo(deadline);
    yieldNow();
}

void ManualClock::advance(std::int64_t milliseconds)
{
    moveTo(m_tick + std::max<std::int64_t>(milliseconds, 0));
}

void ManualClock::at(std::int64_t tick, std::function<void()> action)
{
    m_actions.emplace(tick, std::move(action));
}

void ManualClock::moveTo(std::int64_t tick)
{
    // An action may schedule further actions or move the clock itself; take them one at a time,
    // each removed before it runs, and never let the time go back.
    while (!m_actions.empty() && m_actions.begin()->first <= tick) {
        auto first = m_actions.begin();
        m_tick = std::max(m_tick, first->first);
        std::function<void()> action = std::move(first->second);
        m_actions.erase(first);
        action();
    }
    m_tick = std::max(m_tick, tick);
}

void waitUntilElapsed(double since, double days)
{
    while (now() - since < days) {
        const double remainingMs = (days - (now() - since)) * SecondsPerDay * 1000.0;
        waitUntilTick(tickCount() + std::max<std::int64_t>(1, std::llround(remainingMs)));
    }
}

}   // namespace platform
