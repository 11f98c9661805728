#include "platform/ProcessEnd.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {
struct HookGuard {
    ~HookGuard() { setProcessEndHook({}); }
};
}   // namespace

TEST(ProcessEnd, HookSeesTheEndAndTheStackUnwinds)
{
    HookGuard guard;
    int seen = -1;
    setProcessEndHook([&](int code) { seen = code; });
    bool after = false;
    try {
        endProcess(3);
        after = true;
    } catch (const ProcessEnded &e) {
        EXPECT_EQ(e.exitCode, 3);
    }
    EXPECT_EQ(seen, 3);
    EXPECT_FALSE(after);
}

TEST(ProcessEnd, EndInsideAnEventHandlerReachesTheCaller)
{
    HookGuard guard;
    int ends = 0;
    setProcessEndHook([&](int) { ++ends; });
    QTimer::singleShot(0, [] { endProcess(0); });
    bool unwound = false;
    try {
        for (int i = 0; i < 50 && !unwound; ++i) {
            QCoreApplication::processEvents();
            rethrowDeferredException();
        }
    } catch (const ProcessEnded &) {
        unwound = true;
    }
    EXPECT_TRUE(unwound);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(hasDeferredException());
}
