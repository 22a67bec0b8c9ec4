// Photographs every screen into build/tour/. With --frames it photographs nothing, and instead paints every
// frame of the same walk at 1920x1080 and tells how long the slowest took on each screen.

#include "support/FrameMeter.h"
#include "support/TestProcess.h"

#include <gmock/gmock.h>

#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    const auto end = std::remove(argv + 1, argv + argc, std::string_view("--frames"));
    if (end != argv + argc) {
        frameMeter::switchOn();
        argc = static_cast<int>(end - argv);
    }
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const TestProcess process(argc, argv);
    const int result = RUN_ALL_TESTS();
    if (frameMeter::isOn())
        frameMeter::report(std::cout);
    return result;
}
