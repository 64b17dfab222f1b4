/*
 * Checks how the preferences file is read, set aside and saved, with a scratch data folder for
 * each test. Prefs is static and keeps its values in memory, so a test writes a file, calls Load()
 * to read afresh, and then looks at the state, the captured log and the files on disk. Three
 * outcomes are told apart: READ for a usable file, SET_ASIDE for a bad one moved to a numbered
 * name, and HELD for a bad one that could not be moved and must stay as it is.
 */
#include "platform/system/Prefs.h"
#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The preferences of a data folder of the test's own.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Application::DataFolder();
        scratch.emplace("prefs");
        dir = scratch->Path();
        Application::SetDataFolder(dir.string());
        Prefs::Reload();
        Log::ClearCaptured();
    }
    // Prefs must leave the scratch folder before that folder is released, so the old path is set
    // and reloaded first.
    void TearDown() override {
        Application::SetDataFolder(previous);
        Prefs::Reload();
        scratch.reset();
    }
    fs::path File() const { return dir / Prefs::kFileName; }
    fs::path Aside(int n) const { return dir / Files::NumberedName(Prefs::kAsideStem, "", n); }
    // Reads the folder's file afresh.
    Prefs::FileState Load() {
        // The log is cleared after Reload(), so the messages that the tests count come from
        // State(), which reads the file when asked.
        Prefs::Reload();
        Log::ClearCaptured();
        return Prefs::State();
    }

    std::string previous;
    fs::path dir;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(PrefsTest, AFileThatCannotBeUsedIsMovedAsideNotTakenForMissing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::function<void(const fs::path& aside)> check;
    };
    const Case cases[] = {
        {"a folder in its place",
         [](const fs::path& p) {
             fs::create_directory(p);
             WriteAll(p / "inside.txt", "kept");
         },
         [](const fs::path& a) {
             EXPECT_EQ(ReadAll(a / "inside.txt"), "kept");
         }},
        // Reading one's own memory from address 0 fails with an I/O error: a read error on open file.
        {"a read error", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); },
         [](const fs::path& a) {
             // read_symlink looks at the link itself: the entry was moved, not its target's
             // content copied.
             EXPECT_EQ(fs::read_symlink(a), "/proc/self/mem");
         }},
        {"text that is not JSON", [](const fs::path& p) { WriteAll(p, "{\"SettingsData\": tru"); },
         [](const fs::path& a) {
             EXPECT_EQ(ReadAll(a), "{\"SettingsData\": tru");
         }},
        {"JSON that is not an object", [](const fs::path& p) { WriteAll(p, "[1, 2]"); },
         [](const fs::path& a) {
             EXPECT_EQ(ReadAll(a), "[1, 2]");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may leave a folder with contents, which remove() would refuse. Clearing the first
        // aside name lets each case get number 1 again.
        fs::remove_all(File());
        fs::remove_all(Aside(1));
        c.make(File());
        EXPECT_EQ(Load(), Prefs::FileState::SET_ASIDE);
        EXPECT_FALSE(Prefs::HasKey("SettingsData"));
        ASSERT_EQ(Log::Captured().size(), 1u);
        EXPECT_NE(Log::Captured()[0].text.find("kept as " + Aside(1).string()), std::string::npos)
            << Log::Captured()[0].text;
        EXPECT_NE(Log::Captured()[0].text.find("default settings"), std::string::npos);
        c.check(Aside(1));
        // The place is free again for the new preferences.
        Prefs::SetInt("starts", 1);
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(Load(), Prefs::FileState::READ);
        EXPECT_EQ(Prefs::GetInt("starts"), 1);
    }
}

TEST_F(PrefsTest, TwoBadFilesInARowKeepBothCopies) {
    WriteAll(File(), "first bad");
    EXPECT_EQ(Load(), Prefs::FileState::SET_ASIDE);
    ASSERT_TRUE(Prefs::Save());
    WriteAll(File(), "second bad");
    EXPECT_EQ(Load(), Prefs::FileState::SET_ASIDE);
    EXPECT_EQ(ReadAll(Aside(1)), "first bad");
    EXPECT_EQ(ReadAll(Aside(2)), "second bad");
}

TEST_F(PrefsTest, AFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    // With each numbered name taken there is nowhere to move the bad file.
    for (int n = 1; n <= Files::kMaxAsideCopies; ++n) {
        WriteAll(Aside(n), "older");
    }
    WriteAll(File(), "{\"SettingsData\": unreadable");
    EXPECT_EQ(Load(), Prefs::FileState::HELD);
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].text.find("nor kept aside"), std::string::npos) << Log::Captured()[0].text;
    EXPECT_NE(Log::Captured()[0].text.find("in memory"), std::string::npos);
    Prefs::SetString("SettingsData", "{}");
    // Saving would destroy the sole copy of the text that could not be parsed, so it is refused
    // while the file is held.
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(ReadAll(File()), "{\"SettingsData\": unreadable");
    EXPECT_EQ(Prefs::GetString("SettingsData"), "{}"); // the run goes on in memory
}

// As another user (root reads any file, so the test drops to "nobody" in a child process).
TEST_F(PrefsTest, AFileTheGameMayNotReadIsKeptAsideByteForByte) {
    const std::string bytes = "{\"SettingsData\": \"{\\\"easyCompleted\\\":true}\"}";
    WriteAll(File(), bytes);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    bool root = ::geteuid() == 0;
    if (root) {
        // Moving a file needs write permission on its folder, not on the file, so the child's user
        // is given the folder while the file stays readable by root alone.
        ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
    } else {
        fs::permissions(File(), fs::perms::none);
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid would fail. The drop
        // cannot be undone, so the parent must not do it itself.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(10);
        }
        Prefs::Reload();
        Prefs::FileState state = Prefs::State();
        // _exit skips destructors and the test framework's own exit, so the child leaves the
        // scratch folder to the parent. Code 10 means the user change failed, 11 a wrong state or
        // a failed save.
        bool saved = Prefs::Save();
        ::_exit(state == Prefs::FileState::SET_ASIDE && saved ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The moved file keeps its mode, which may deny even its owner, so the parent opens it up
    // before reading.
    fs::permissions(Aside(1), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadAll(Aside(1)), bytes);
    EXPECT_TRUE(fs::is_regular_file(File())); // written anew with defaults
}

// A folder with contents can neither be opened for writing nor replaced by a renamed file, so
// Save() succeeds only if its temporary file has another name.
TEST_F(PrefsTest, SavingNeverSharesATemporaryNameWithAnotherWriter) {
    // What another writer of the same file would have in the way, under the name a fixed scheme uses.
    fs::create_directories(dir / (std::string(Prefs::kFileName) + ".tmp") / "busy");
    Prefs::SetInt("starts", 3);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Load(), Prefs::FileState::READ);
    EXPECT_EQ(Prefs::GetInt("starts"), 3);
    EXPECT_TRUE(fs::exists(dir / (std::string(Prefs::kFileName) + ".tmp") / "busy"));
}

TEST_F(PrefsTest, NumbersPastAFloatsRangeReadAsTheFallback) {
    WriteAll(File(), R"({"huge": 1e300, "fine": 2.5})");
    EXPECT_EQ(Load(), Prefs::FileState::READ);
    // 1e300 is past the float maximum of about 3.4e38. Just that key falls back to -1; the file
    // still counts as READ.
    EXPECT_EQ(Prefs::GetFloat("huge", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("fine", -1), 2.5f);
}

} // namespace
} // namespace sw
