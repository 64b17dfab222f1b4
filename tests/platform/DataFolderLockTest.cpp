/*
 * Checks that a data folder is held by one lock at a time, both between two locks in this test and
 * against the runner, which is started while the first lock is still held.
 */
#include "support/RunSim.h"
#include "support/ScratchFolder.h"

#include "platform/system/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, OneFolderServesOneGameAtATime) {
    test::ScratchFolder scratch("lock");
    const fs::path& dir = scratch.Path();
    DataFolderLock first;
    DataFolderLock second;
    std::string error;
    ASSERT_TRUE(first.Acquire(dir.string(), error)) << error;
    EXPECT_FALSE(second.Acquire(dir.string(), error));
    EXPECT_NE(error.find(dir.string()), std::string::npos) << error;

    // The runner on a folder the game holds stops before it touches anything.
    auto run =
        test::RunSim("--mode CLASSIC_NORMAL --play --seconds 1 --json --save-dir " + dir.string(), true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("another copy of Sagewood is using the data folder"), std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(dir / "Level.dat"));

    first.Release();
    // The refused attempt left its message here; clearing it keeps it out of a later failure
    // report.
    error.clear();
    EXPECT_TRUE(second.Acquire(dir.string(), error)) << error;
    second.Release();
}

} // namespace
} // namespace sw
