/*
 * Saves, restores and clears a level through SavedLevelStore in a scratch folder, and checks the
 * answers together with the exact log lines. A test usually writes a good sample first, then
 * damages a file, removes one or makes a step fail, and asks a store again. Stores share nothing
 * but the folder, while the captured log is common to the whole process and has to be cleared
 * before lines are counted.
 */
#include "SaveFixtures.h"

#include "persistence/PersistenceError.h"
#include "persistence/SaveCodec.h"
#include "persistence/SavedLevelStore.h"
#include "platform/base/Log.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

class SavedLevelStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace("store");
        dir = scratch->Path() / "folder"; // made by the code under test
        // Lines captured during an earlier test would spoil the exact counts made below.
        Log::ClearCaptured();
    }
    void TearDown() override { scratch.reset(); }

    // Gives a new store at each call, so what one store saves can reach another only through the
    // files. The function passed in supplies the limits for a game mode and also checks that the
    // store validated the mode before asking.
    SavedLevelStore Store() {
        return SavedLevelStore(dir, [](GameMode mode) {
            // Never asked for a mode that was not checked first.
            EXPECT_TRUE(IsValidGameMode(static_cast<int32_t>(mode)));
            return test::TestLimits();
        });
    }

    void SaveSample() {
        ASSERT_TRUE(Store().SaveGame(test::SampleLevel(), test::SampleTiles(), test::SampleUnits()));
    }

    static std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        for (const auto& l : Log::Captured()) {
            lines.push_back(l.text);
        }
        return lines;
    }

    fs::path dir;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(SavedLevelStoreTest, SavesRestoresAndClearsWithoutALogLine) {
    SavedLevelStore store = Store();
    EXPECT_FALSE(store.IsLevelSaved());
    SaveSample();
    EXPECT_TRUE(store.IsLevelSaved());
    EXPECT_EQ(store.GetLevelData(), test::SampleLevel());
    EXPECT_EQ(store.GetTilesData(GameMode::DEFEND_HARD), test::SampleTiles());
    EXPECT_EQ(store.GetUnitsData(GameMode::DEFEND_HARD), test::SampleUnits());
    store.ClearSavedGame();
    EXPECT_FALSE(store.IsLevelSaved());
    EXPECT_FALSE(store.GetLevelData().has_value());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SavedLevelStoreTest, AMissingUnitsFileRestoresNothingAndLogsNothing) {
    SaveSample();
    fs::remove(dir / "Units.dat");
    SavedLevelStore store = Store();
    // All the files are needed for a save to count, so the level record can still be read on its
    // own while the level is not reported as saved. A missing file is not damage and stays out of
    // the log.
    EXPECT_FALSE(store.IsLevelSaved());
    EXPECT_FALSE(store.GetUnitsData(GameMode::DEFEND_HARD).has_value());
    EXPECT_TRUE(store.GetLevelData().has_value());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SavedLevelStoreTest, ADamagedFileLogsItsMessageAndTwoLines) {
    SaveSample();
    std::ofstream(dir / "Tiles.dat", std::ios::binary) << "not a save";
    SavedLevelStore store = Store();
    EXPECT_FALSE(store.GetTilesData(GameMode::DEFEND_HARD).has_value());
    std::vector<std::string> lines = LogLines();
    // A damaged file gives three lines in a fixed order: the general message, the reason, and a
    // trace that names the file.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Error loading TilesData");
    EXPECT_NE(lines[1].find("save file damaged"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Tiles.dat"), std::string::npos) << lines[2];
    // The damaged file stays until the next save or clear.
    EXPECT_TRUE(fs::exists(dir / "Tiles.dat"));
    Log::ClearCaptured();
    // The question reads the tiles file itself, so it meets the damage again and logs it once
    // more.
    EXPECT_FALSE(store.IsLevelSaved());
    EXPECT_EQ(Log::CountContaining("Error loading TilesData"), 1);
}

TEST_F(SavedLevelStoreTest, ValuesOutOfRangeAreADamagedSave) {
    std::vector<UnitData> units = test::SampleUnits();
    units[2].healthPercent = 2.f;
    LevelData level = test::SampleLevel();
    level.gameMode = static_cast<GameMode>(99);
    SavedLevelStore store = Store();
    // Saving does not check ranges. The bad health and the bad mode are written without complaint
    // and are refused when they are read back.
    ASSERT_TRUE(store.SaveGame(level, test::SampleTiles(), units));
    EXPECT_FALSE(store.GetUnitsData(GameMode::DEFEND_HARD).has_value());
    EXPECT_FALSE(store.GetLevelData().has_value());
    EXPECT_FALSE(store.IsLevelSaved());
    EXPECT_EQ(Log::CountContaining("Error loading UnitsData"), 1);
    EXPECT_EQ(Log::CountContaining("UnitData[2].healthPercent is 2"), 1);
    // Two here, because GetLevelData and IsLevelSaved both read the level record. The units count
    // above stays at one, since IsLevelSaved gives no units message once the level record has
    // failed.
    EXPECT_EQ(Log::CountContaining("Error loading LevelData"), 2);
    EXPECT_EQ(Log::CountContaining("LevelData.gameMode is 99"), 2);
}

TEST_F(SavedLevelStoreTest, ASaveThatFailsHalfwayReportsFailureAndKeepsThePreviousSave) {
    SaveSample();
    SavedLevelStore store = Store();
    // Throws from inside the write while the new units file is being synced, before the new set
    // has replaced the old one. The hook belongs to this store's file set.
    store.Files().SetStepHook([](const std::string& step) {
        if (step == "sync Units.dat.new") {
            throw PersistenceError("no space left on device (injected)");
        }
    });
    EXPECT_FALSE(store.SaveGame(LevelData{}, {}, {}));
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u); // the message and the error, no trace
    EXPECT_EQ(lines[0], "Error saving Game");
    EXPECT_EQ(lines[1], "no space left on device (injected)");
    // Fresh stores without the hook read the folder as the failed save left it, and the sample
    // must still be complete.
    EXPECT_EQ(Store().GetLevelData(), test::SampleLevel());
    EXPECT_TRUE(Store().IsLevelSaved());
}

TEST_F(SavedLevelStoreTest, ASaveIntoAFileInsteadOfAFolderReportsFailure) {
    fs::create_directories(dir.parent_path());
    // A plain file takes the name the store needs for its folder, so the save cannot even begin
    // writing its files.
    std::ofstream(dir) << "in the way";
    EXPECT_FALSE(Store().SaveGame(LevelData{}, {}, {}));
    EXPECT_EQ(LogLines().size(), 2u);
    EXPECT_EQ(Log::CountContaining("Error saving Game"), 1);
    fs::remove(dir);
}

} // namespace
} // namespace sw
