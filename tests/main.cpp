/*
 * Runs the tests inside a TestProcess, or merely lists them without setting one up.
 */
#include "support/TestProcess.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const TestProcess process(argc, argv);
    return RUN_ALL_TESTS();
}
