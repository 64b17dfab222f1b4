#include "support/RunSim.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A whole run of the runner on a data folder whose preferences file it may not read: the file
// survives byte for byte and the output says why the run started with default settings. Root
// reads every file, so as root the run is made as "nobody".
TEST(UnreadablePrefsTest, APreferencesFileTheGameCannotReadSurvivesARun) {
    bool root = ::geteuid() == 0;
    std::string asNobody = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    if (root && test::RunSim("--frames 1", false, asNobody).exitCode != 0) {
        // A checkout in a private folder: PrefsTest makes the same check as another user in-process.
        GTEST_SKIP() << "the runner or its assets are out of reach of the user nobody";
    }
    const std::string bytes = R"({"SettingsData": "{\"easyCompleted\":true,\"normalBestScore\":777}"})";
    struct Case {
        const char* what;
        bool folderWritable; // the file can then be moved aside; else it is left alone
        const char* says;
        const char* keptIn;
    };
    const Case cases[] = {
        {"kept aside", true, "kept as", "prefs.json.unreadable"},
        {"left alone", false, "in memory", "prefs.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScratchFolder scratch("unreadable");
        const fs::path& dir = scratch.Path();
        std::ofstream(dir / "prefs.json", std::ios::binary) << bytes;
        if (root) {
            fs::permissions(dir / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
            if (c.folderWritable) {
                ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
            } else {
                // Others may add files, not move root's away.
                fs::permissions(dir, fs::perms::all | fs::perms::sticky_bit);
            }
        } else {
            fs::permissions(dir / "prefs.json", fs::perms::none);
            if (!c.folderWritable) {
                fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
            }
        }
        auto run = test::RunSim("--frames 5 --save-dir " + dir.string(), true, asNobody);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find("The preferences could not be read"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
        fs::permissions(dir, fs::perms::owner_all);
        fs::permissions(dir / c.keptIn, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadAll(dir / c.keptIn), bytes);
    }
}

} // namespace
} // namespace sw
