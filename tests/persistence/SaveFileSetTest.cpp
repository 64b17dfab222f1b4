#include "persistence/SaveFileSet.h"
#include "persistence/PersistenceError.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;
using FileSet = std::array<std::vector<uint8_t>, 3>;

// Three files of one generation; sizes differ so that a torn file cannot pass for a whole one.
FileSet Generation(uint8_t g) {
    FileSet set;
    for (size_t i = 0; i < set.size(); ++i) {
        set[i].assign(100 + 37 * i + g, static_cast<uint8_t>(g * 16 + i));
    }
    return set;
}

class SaveFileSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace("saveset");
        dir = scratch->Path() / "folder"; // made by the code under test
    }
    void TearDown() override { scratch.reset(); }

    // What a later start finds: the generation all three files belong to, 0 for no complete set,
    // -1 for a mixture.
    int Restored() {
        SaveFileSet set(dir);
        int found = 0;
        for (uint8_t g : {1, 2}) {
            FileSet expected = Generation(g);
            bool all = true;
            bool any = false;
            for (size_t i = 0; i < 3; ++i) {
                auto bytes = set.Read(static_cast<SaveFile>(i));
                bool same = bytes && *bytes == expected[i];
                all = all && same;
                any = any || same;
            }
            if (all) {
                found = g;
            } else if (any) {
                return -1;
            }
        }
        return found;
    }

    bool LeftoversGone() const {
        for (const char* name : SaveFileSet::kFileNames) {
            if (fs::exists(dir / (std::string(name) + SaveFileSet::kNewSuffix))) {
                return false;
            }
        }
        return !fs::exists(dir / SaveFileSet::kCommitMarker);
    }

    // Runs `action` in a child process that dies (no unwinding, no clean-up) at the given hook call.
    static void RunAndDieAt(int step, const std::function<void(SaveFileSet&)>& action,
                            const fs::path& folder) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SaveFileSet set(folder);
            int calls = 0;
            set.SetStepHook([&](const std::string&) {
                if (calls++ == step) {
                    ::_exit(0);
                }
            });
            try {
                action(set);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(1); // got through without reaching the step
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the child did not stop at step " << step;
    }

    std::vector<std::string> StepsOf(const std::function<void(SaveFileSet&)>& action) {
        SaveFileSet set(dir);
        std::vector<std::string> steps;
        set.SetStepHook([&](const std::string& s) { steps.push_back(s); });
        action(set);
        return steps;
    }

    fs::path dir;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(SaveFileSetTest, AKilledSaveLeavesTheOldOrTheNewSetAtEveryStep) {
    auto writeNew = [](SaveFileSet& set) {
        set.Write(Generation(2));
    };
    SaveFileSet(dir).Write(Generation(1));
    std::vector<std::string> steps = StepsOf(writeNew);
    ASSERT_GT(steps.size(), 10u);
    size_t commit = std::find(steps.begin(), steps.end(), "create marker") - steps.begin();
    ASSERT_LT(commit, steps.size());

    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("killed before " + steps[k]);
        fs::remove_all(dir);
        SaveFileSet(dir).Write(Generation(1));
        RunAndDieAt(static_cast<int>(k), writeNew, dir);
        // Up to the marker the old set stands; once the marker exists the new one does.
        int expected = k <= commit ? 1 : 2;
        if (fs::exists(dir / SaveFileSet::kCommitMarker)) {
            EXPECT_GT(k, commit);
            // The next start may be killed too, at any step of finishing the switch.
            fs::path crashed = dir.string() + "-crashed";
            fs::remove_all(crashed);
            fs::copy(dir, crashed);
            std::vector<std::string> recovery = StepsOf([](SaveFileSet& set) { set.Recover(); });
            for (size_t j = 0; j < recovery.size(); ++j) {
                SCOPED_TRACE("and again before " + recovery[j]);
                fs::remove_all(dir);
                fs::copy(crashed, dir);
                RunAndDieAt(
                    static_cast<int>(j), [](SaveFileSet& set) { set.Recover(); }, dir);
                EXPECT_EQ(Restored(), 2);
            }
            fs::remove_all(dir);
            fs::copy(crashed, dir);
            fs::remove_all(crashed);
        }
        EXPECT_EQ(Restored(), expected);
        EXPECT_TRUE(LeftoversGone());
    }
}

TEST_F(SaveFileSetTest, AFailedSaveReportsItAndKeepsTheOldSet) {
    SaveFileSet(dir).Write(Generation(1));
    std::vector<std::string> steps = StepsOf([](SaveFileSet& set) { set.Write(Generation(2)); });
    // A write that fails (rather than dies) before its marker is on disk undoes it.
    size_t commit = std::find(steps.begin(), steps.end(), "sync folder with marker") - steps.begin();
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("failed at " + steps[k]);
        fs::remove_all(dir);
        SaveFileSet(dir).Write(Generation(1));
        SaveFileSet set(dir);
        int calls = 0;
        set.SetStepHook([&](const std::string&) {
            if (calls++ == static_cast<int>(k)) {
                throw PersistenceError("disk full (injected)");
            }
        });
        EXPECT_THROW(set.Write(Generation(2)), PersistenceError);
        if (k <= commit) {
            EXPECT_TRUE(LeftoversGone()); // nothing put aside survives a failed write
        }
        EXPECT_EQ(Restored(), k <= commit ? 1 : 2);
    }
}

TEST_F(SaveFileSetTest, ReadsClearsAndDiscardsUncommittedFiles) {
    SaveFileSet set(dir);
    EXPECT_FALSE(set.Read(SaveFile::LEVEL).has_value()); // no folder yet
    set.Write(Generation(1));
    EXPECT_EQ(set.Read(SaveFile::TILES), Generation(1)[1]);

    // A write that died before its marker leaves files aside: they never count and are removed.
    std::ofstream(dir / "Level.dat.new") << "half a level";
    EXPECT_EQ(Restored(), 1);
    EXPECT_FALSE(fs::exists(dir / "Level.dat.new"));

    fs::remove(dir / "Units.dat");
    EXPECT_FALSE(set.Read(SaveFile::UNITS).has_value());
    EXPECT_EQ(Restored(), -1); // two files of a set do not restore

    std::ofstream(dir / SaveFileSet::kCommitMarker) << "";
    std::ofstream(dir / "Tiles.dat.new") << "";
    set.Clear();
    for (const auto& entry : fs::directory_iterator(dir)) {
        ADD_FAILURE() << "left after clearing: " << entry.path();
    }
}

TEST_F(SaveFileSetTest, AFolderThatCannotBeWrittenFailsTheSave) {
    fs::create_directories(dir.parent_path());
    std::ofstream(dir) << "a file where the folder should be";
    EXPECT_THROW(SaveFileSet(dir).Write(Generation(1)), PersistenceError);
    fs::remove(dir);
}

} // namespace
} // namespace sw
