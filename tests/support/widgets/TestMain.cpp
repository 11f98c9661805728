// Entry point of the test executables with windows: the programs' own application object, then
// the tests.
#include "support/widgets/WindowSupport.h"

#include "platform/widgets/Application.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application app(argc, argv);
    testsupport::installWindowSupport();
    return RUN_ALL_TESTS();
}
