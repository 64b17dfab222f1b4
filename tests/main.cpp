#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

// Tests never touch a player's data: every run gets its own data folder.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string folder = "/tmp/sagewood-tests-" + std::to_string(::getpid());
    sw::Files::MakeDirs(folder);
    sw::Application::SetDataFolder(folder);
    sw::Log::SetEchoToStderr(std::getenv("SAGEWOOD_TEST_LOG") != nullptr);
    int result = RUN_ALL_TESTS();
    std::string cleanup = "rm -rf '" + folder + "'";
    if (std::system(cleanup.c_str()) != 0) {
        return result;
    }
    return result;
}
