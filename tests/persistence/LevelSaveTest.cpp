#include "WriteGate.h"
#include "support/LevelFixture.h"
#include "support/RunSim.h"

#include "combat/UnitLogic.h"
#include "core/LevelContent.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "resources/ResourceLogic.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

namespace sw {
namespace {

class LevelSaveTest : public test::LevelFixture {
protected:
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Plays a level into its first autosave and keeps what was saved.
    void PlayAndSave(GameMode mode) {
        LoadLevel(mode);
        ASSERT_TRUE(PlayShownMode());
        device.StepSeconds(3);
        ASSERT_TRUE(SaveData::SaveGame());
        savedLevel = SaveData::MakeLevelData();
        savedTiles = Hub()->tileLogic->CollectTileData();
    }
    // A new start of the level scene on the same data folder.
    void Restart() {
        Engine::Get().Reset();
        Engine::Get().SetDevice(&device);
        Log::ClearCaptured();
        LoadLevel();
    }

    LevelData savedLevel;
    std::vector<TileData> savedTiles;
};

TEST_F(LevelSaveTest, ALevelComesBackWithItsTilesStateAndClocks) {
    PlayAndSave(GameMode::ATTACK_NORMAL);
    Restart();
    ASSERT_TRUE(StepUntilMenuUp());
    EXPECT_TRUE(State().loaded);
    EXPECT_FALSE(State().gameStarted); // the clocks wait for the first menu's Continue
    EXPECT_EQ(State().gameMode, GameMode::ATTACK_NORMAL);
    EXPECT_EQ(Hub()->tileLogic->CollectTileData(), savedTiles);
    LevelData now = SaveData::MakeLevelData();
    EXPECT_EQ(now.arriveOrder, savedLevel.arriveOrder);
    EXPECT_EQ(now.gameTime, savedLevel.gameTime);
    EXPECT_EQ(now.spawnTime, savedLevel.spawnTime);
    EXPECT_EQ(now.availableResources, savedLevel.availableResources);
    EXPECT_EQ(now.resourceTime, savedLevel.resourceTime);
    EXPECT_EQ(now.constructed, savedLevel.constructed);
    ASSERT_NE(Hub()->tileLogic->sageTile.Get(), nullptr);
    EXPECT_EQ(Hub()->tileLogic->sageTile->type, TileType::SAGE);
    EXPECT_EQ(Log::CountContaining("Error"), 0);
}

TEST_F(LevelSaveTest, AMissingUnitsFileRestoresNothingAndSaysNothing) {
    PlayAndSave(GameMode::CLASSIC_NORMAL);
    std::filesystem::remove(dataFolder / "Units.dat");
    Restart();
    ASSERT_TRUE(StepUntilMenuUp());
    EXPECT_FALSE(State().loaded);
    EXPECT_EQ(Log::CountContaining("Error"), 0);
}

TEST_F(LevelSaveTest, ADamagedSaveIsLoggedKeptAsideAndTheLevelStartsFresh) {
    PlayAndSave(GameMode::CLASSIC_NORMAL);
    auto damage = [this] {
        std::fstream f(dataFolder / "Tiles.dat", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        f.write("\x7f\x7f\x7f\x7f\x7f\x7f", 6);
        f.close();
        return ReadFile(dataFolder / "Tiles.dat");
    };
    std::string first = damage();
    Restart();
    ASSERT_TRUE(StepUntilMenuUp());
    EXPECT_FALSE(State().loaded);
    const auto& lines = Log::Captured();
    auto it = std::find_if(lines.begin(), lines.end(),
                           [](const Log::Line& l) { return l.text == "Error loading TilesData"; });
    ASSERT_NE(it, lines.end());
    ASSERT_GE(lines.end() - it, 3); // the message, the error's text and where it was met
    EXPECT_FALSE(State().gameStarted);
    EXPECT_EQ(Log::CountContaining("The damaged save is kept in"), 1);
    // The whole set is kept, as it was; the next new game cannot replace it.
    EXPECT_EQ(ReadFile(dataFolder / "Save.unreadable" / "Tiles.dat"), first);
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "Save.unreadable" / "Level.dat"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "Save.unreadable" / "Units.dat"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "Tiles.dat"));

    // A second damaged save later keeps the first one's copy.
    ResetForNextLevel();
    PlayAndSave(GameMode::CLASSIC_NORMAL);
    std::string second = damage();
    Restart();
    ASSERT_TRUE(StepUntilMenuUp());
    EXPECT_EQ(ReadFile(dataFolder / "Save.unreadable" / "Tiles.dat"), first);
    EXPECT_EQ(ReadFile(dataFolder / "Save.unreadable-2" / "Tiles.dat"), second);
}

TEST_F(LevelSaveTest, AFailedSaveIsReportedUntilASaveSucceeds) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    // The save at the start of play is written off the frame: let it finish before the disk fails.
    SaveData::FinishSaving();
    // A folder where the new level file must go: the write fails as on a full or read-only disk.
    std::filesystem::create_directories(dataFolder / "Level.dat.new" / "in-the-way");
    EXPECT_FALSE(SaveData::SaveGame());
    EXPECT_TRUE(SaveData::LastSaveFailedWriting());
    EXPECT_TRUE(State().autosaveFailing);
    EXPECT_NE(State().saveError.find("Level.dat.new"), std::string::npos) << State().saveError;
    std::filesystem::remove_all(dataFolder / "Level.dat.new");
    EXPECT_TRUE(SaveData::SaveGame());
    EXPECT_FALSE(State().autosaveFailing);
    EXPECT_EQ(State().saveError, "");

    std::string dir = (dataFolder / "run").string();
    std::filesystem::create_directories(dataFolder / "run" / "Level.dat.new" / "in-the-way");
    auto run = test::RunSim("--mode CLASSIC_NORMAL --play --seconds 2 --seed 3 --json --save-dir " + dir);
    ASSERT_EQ(run.exitCode, 0);
    auto j = nlohmann::json::parse(run.out);
    EXPECT_FALSE(j["saved"].get<bool>());
    EXPECT_NE(j["saveError"].get<std::string>().find("Level.dat.new"), std::string::npos) << j["saveError"];
}

TEST_F(LevelSaveTest, ASavedGameContinuesInANewProcess) {
    std::string dir = (dataFolder / "run").string();
    auto first = test::RunSim("--mode DEFEND_NORMAL --play --seconds 35 --seed 4 --json --save-dir " + dir);
    ASSERT_EQ(first.exitCode, 0);
    auto a = nlohmann::json::parse(first.out);
    EXPECT_TRUE(a["saved"].get<bool>());
    auto second = test::RunSim("--resume --seconds 10 --json --save-dir " + dir);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    auto b = nlohmann::json::parse(second.out);
    EXPECT_EQ(b["mode"], "DEFEND_NORMAL");
    EXPECT_TRUE(b["gameStarted"].get<bool>());
    // The autosave came at 30 s of play; ten more seconds follow it.
    EXPECT_NEAR(b["gameTime"].get<double>(), 40.0, 0.5);
    EXPECT_EQ(b["map"]["named"], a["map"]["named"]);
    EXPECT_EQ(b["map"]["sageTile"], a["map"]["sageTile"]);
    EXPECT_EQ(b["map"]["types"], a["map"]["types"]);
    // Named without --resume, a mode is a new game that replaces the save.
    auto named = test::RunSim("--mode CLASSIC_NORMAL --play --seconds 2 --seed 4 --json --save-dir " + dir);
    ASSERT_EQ(named.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(named.out)["mode"], "CLASSIC_NORMAL");
    auto again = test::RunSim("--resume --seconds 1 --json --save-dir " + dir);
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(again.out)["mode"], "CLASSIC_NORMAL");

    auto missing = dataFolder / "missing";
    auto none = test::RunSim("--resume --seconds 1 --save-dir " + missing.string(), true);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.out.find("does not exist"), std::string::npos) << none.out;
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::create_directories(dataFolder / "empty");
    EXPECT_EQ(test::RunSim("--resume --seconds 1 --save-dir " + (dataFolder / "empty").string()).exitCode, 1);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

TEST_F(LevelSaveTest, AFightComesBackWithItsUnitsAndMarkers) {
    LoadLevel(GameMode::DEFEND_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    // One structure of the counted kinds starts the arrivals.
    State().constructed.roots = 1;
    ASSERT_TRUE(device.StepUntil([this] { return !Hub()->unitLogic->CollectUnitData().empty(); }, 30 * 400));
    device.StepSeconds(4);
    ASSERT_TRUE(device.StepUntil([] { return SaveData::SaveGame(); }, 300));
    std::vector<UnitData> units = Hub()->unitLogic->CollectUnitData();
    LevelData level = SaveData::MakeLevelData();
    std::vector<TileData> tiles = Hub()->tileLogic->CollectTileData();
    ASSERT_FALSE(units.empty());
    ASSERT_FALSE(level.enemyMarkerData.empty());

    Restart();
    ASSERT_TRUE(StepUntilMenuUp());
    ASSERT_TRUE(State().loaded);
    EXPECT_EQ(Hub()->unitLogic->CollectUnitData(), units);
    EXPECT_EQ(SaveData::MakeLevelData().enemyMarkerData, level.enemyMarkerData);
    EXPECT_EQ(Hub()->tileLogic->CollectTileData(), tiles);
    EXPECT_EQ(State().darkkBarracksSpawned, level.darkBarracksSpawned);
}

TEST_F(LevelSaveTest, NoSaveWhileBuildsWaitInTheQueue) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    Tile* next =
        Hub()->tileLogic->GetTile(Hub()->tileLogic->sageTile->posX + 1, Hub()->tileLogic->sageTile->posY);
    Hub()->tileLogic->delayBuild.Add(TileType::ROOTS, next);
    EXPECT_FALSE(SaveData::CanSave());
    EXPECT_FALSE(SaveData::SaveGame());
    EXPECT_FALSE(SaveData::LastSaveFailedWriting()); // refused, not failed: the autosave retries
    Hub()->tileLogic->delayBuild.RemoveAll();
    EXPECT_TRUE(SaveData::SaveGame());
}

} // namespace
} // namespace sw

namespace sw {
namespace {

// Whatever a level writes, the next start reads back: every mode, on its own map.
TEST_F(LevelSaveTest, EveryModesSaveResumes) {
    for (int m = 0; m < kGameModeCount; ++m) {
        auto mode = static_cast<GameMode>(m);
        SCOPED_TRACE(GameModeName(mode));
        ResetForNextLevel();
        PlayAndSave(mode);
        Restart();
        ASSERT_TRUE(StepUntilMenuUp());
        EXPECT_TRUE(State().loaded);
        EXPECT_EQ(State().gameMode, mode);
        EXPECT_EQ(Hub()->tileLogic->CollectTileData(), savedTiles);
        EXPECT_EQ(SaveData::MakeLevelData().arriveOrder, savedLevel.arriveOrder);
        EXPECT_EQ(Log::CountContaining("Error"), 0);
    }
}

// A new grid widens the road at its centre by a fresh draw of the road's width, before the saved
// tiles are laid on it. Ground next to the centre that the saved level had off its road must come
// back off it, however wide that draw.
TEST_F(LevelSaveTest, GroundOffTheRoadNearTheCentreStaysOffIt) {
    PlayAndSave(GameMode::CHALLENGE_1);
    TileLogic& grid = *Hub()->tileLogic;
    Tile* centre = grid.centerTile.Get();
    ASSERT_NE(centre, nullptr);
    int offRoad = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            Tile* t = grid.GetTile(centre->posX + dx, centre->posY + dy);
            if (t != nullptr && t != centre && t->type == TileType::EMPTY && !t->darkTile &&
                t->gameObject()->name == "Tile") {
                t->inRoad = false;
                ++offRoad;
            }
        }
    }
    ASSERT_GT(offRoad, 0);
    ASSERT_TRUE(SaveData::SaveGame());
    savedTiles = grid.CollectTileData();
    Restart();
    ASSERT_TRUE(StepUntilMenuUp());
    ASSERT_TRUE(State().loaded);
    EXPECT_EQ(Hub()->tileLogic->CollectTileData(), savedTiles);
}

// What two games on one folder once left: a level of one mode over the tiles of another.
TEST_F(LevelSaveTest, TilesOfAnotherModesMapAreRefused) {
    PlayAndSave(GameMode::CLASSIC_EASY);
    std::string tiles = ReadFile(dataFolder / "Tiles.dat");
    std::string units = ReadFile(dataFolder / "Units.dat");
    ResetForNextLevel();
    PlayAndSave(GameMode::CHALLENGE_5);
    std::ofstream(dataFolder / "Tiles.dat", std::ios::binary) << tiles;
    std::ofstream(dataFolder / "Units.dat", std::ios::binary) << units;
    Restart();
    ASSERT_TRUE(StepUntilMenuUp());
    EXPECT_FALSE(State().loaded);
    EXPECT_EQ(Log::CountContaining("the tiles are not of this mode's 29 x 29 map"), 1);
}

// A schedule shorter than the arrival order is fine tuning; its saves must still read.
TEST_F(LevelSaveTest, ASaveOfAModeWithFewerArrivalsThanItsOrderResumes) {
    ConfigLevel& config = *LevelContent::Shared().levelConfig;
    ModeData& mode = *config.GetModeData(GameMode::DEFEND_NORMAL);
    std::vector<int32_t> arrives = mode.arrives;
    mode.arrives.resize(2);
    PlayAndSave(GameMode::DEFEND_NORMAL);
    Restart();
    bool up = StepUntilMenuUp();
    bool loaded = State().loaded;
    mode.arrives = arrives;
    ASSERT_TRUE(up);
    EXPECT_TRUE(loaded);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

// The autosave is written off the frame: its failure still reaches the level, once per failed try,
// and the next try waits a full period as it always did.
TEST_F(LevelSaveTest, AnAutosaveFailingOffTheFrameIsReportedAndWaitsAFullPeriod) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    SaveData::FinishSaving(); // the level's first save
    std::filesystem::create_directories(dataFolder / "Level.dat.new" / "in-the-way");
    Log::ClearCaptured();
    State().saveTime = 30.5f;
    device.Step();
    EXPECT_LT(State().saveTime, 0.1f); // taken, not refused
    // The frames go on while the write fails on its own thread; a later frame reports it.
    bool reported = false;
    for (int i = 0; i < 2000 && !reported; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        device.Step();
        reported = State().autosaveFailing;
    }
    ASSERT_TRUE(reported);
    EXPECT_NE(State().saveError.find("Level.dat.new"), std::string::npos) << State().saveError;
    EXPECT_EQ(Log::CountContaining("Error saving Game"), 1);
    device.StepSeconds(25);
    SaveData::FinishSaving();
    EXPECT_EQ(Log::CountContaining("Error saving Game"), 1); // no try before the period is over
    EXPECT_TRUE(State().autosaveFailing);
    std::filesystem::remove_all(dataFolder / "Level.dat.new");
    device.StepSeconds(6);
    SaveData::FinishSaving();
    EXPECT_FALSE(State().autosaveFailing);
    EXPECT_EQ(State().saveError, "");
    EXPECT_TRUE(SaveData::IsLevelSaved());
}

// Whether the level's end stops the write before its switch or waits for it after, the save it
// clears never comes back.
TEST_F(LevelSaveTest, TheEndOfALevelClearsASaveBeingWritten) {
    for (const char* step : {"sync Tiles.dat.new", "rename Units.dat"}) {
        SCOPED_TRACE(step);
        ResetForNextLevel();
        LoadLevel(GameMode::CLASSIC_NORMAL);
        ASSERT_TRUE(PlayShownMode());
        SaveData::FinishSaving();
        test::WriteGate gate;
        gate.HoldAt(step);
        SaveData::Writer().SetStepHook(gate.Hook([] { return SaveData::Writer().CancelRequested(); }));
        ASSERT_EQ(SaveData::StartSave(), SaveData::Started::WRITING);
        ASSERT_TRUE(gate.AwaitHeld());
        Hub()->levelLogic->EndLevel(true);
        SaveData::Writer().SetStepHook(nullptr);
        EXPECT_FALSE(SaveData::IsLevelSaved());
        for (const char* name : SaveFileSet::kFileNames) {
            EXPECT_FALSE(std::filesystem::exists(dataFolder / name)) << name;
        }
        EXPECT_FALSE(State().autosaveFailing);
    }
}

} // namespace
} // namespace sw
