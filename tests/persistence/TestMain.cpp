#include "platform/Log.h"

#include <gtest/gtest.h>

// The test program's entry until the shared one lands; weak, so a main elsewhere in tests/ wins.
__attribute__((weak)) int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    sw::Log::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}
