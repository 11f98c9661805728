#include "platform/widgets/Beep.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Beep, AHookCountsTheBeepsUntilRemoved)
{
    int beeps = 0;
    setBeepHook([&] { ++beeps; });
    beep();
    beep();
    EXPECT_EQ(beeps, 2);
    setBeepHook({});
    beep();   // the desktop's beep again (silent offscreen)
    EXPECT_EQ(beeps, 2);
}
