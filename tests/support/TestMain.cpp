// Entry point of the test executables without windows: an application object without widgets
// (fonts, pictures and timers work; a window cannot be made), then the tests.
#include "platform/EventDispatch.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    platform::GuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
