#include "platform/EventPump.h"

#include "platform/ProcessEnd.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace platform {

namespace {
constexpr std::int64_t MinimumGapNanoseconds = 1'000'000;

std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// When events were last handled; starts far back so that the first yield handles them.
std::int64_t lastHandled = std::numeric_limits<std::int64_t>::min() / 2;

void handlePendingEvents(QEventLoop::ProcessEventsFlags flags)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(flags);
    lastHandled = steadyNanoseconds();
    rethrowDeferredException();
}
}   // namespace

void yield()
{
    if (steadyNanoseconds() - lastHandled < MinimumGapNanoseconds) {
        if (hasDeferredException())
            rethrowDeferredException();
        return;
    }
    handlePendingEvents(QEventLoop::AllEvents);
}

void yieldNow()
{
    handlePendingEvents(QEventLoop::AllEvents);
}

void waitForEvents(std::int64_t maxMilliseconds)
{
    if (maxMilliseconds <= 0) {
        yieldNow();
        return;
    }
    // Callers loop to their deadline, so a long wait may come back early.
    maxMilliseconds = std::min<std::int64_t>(maxMilliseconds, 3'600'000);
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(maxMilliseconds));
        lastHandled = steadyNanoseconds();
        rethrowDeferredException();
        return;
    }
    // The timer only wakes the event loop; its timeout needs no receiver. One timer serves every
    // wait (a wait nested in a handler restarts it; the outer one then loops to its deadline), so
    // a wait costs no timer of its own. It belongs to the application and goes with it.
    static QPointer<QTimer> wake;
    if (!wake) {
        wake = new QTimer(QCoreApplication::instance());
        wake->setSingleShot(true);
        wake->setTimerType(Qt::PreciseTimer);
    }
    wake->start(std::chrono::milliseconds(maxMilliseconds));
    handlePendingEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}   // namespace platform
