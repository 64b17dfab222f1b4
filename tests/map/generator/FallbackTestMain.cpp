// The test program has no entry point of its own yet. This one is weak, so that a real one added
// anywhere under tests/ takes its place without a clash.
#include "platform/Log.h"

#include <gtest/gtest.h>

__attribute__((weak)) int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    sw::Log::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}
