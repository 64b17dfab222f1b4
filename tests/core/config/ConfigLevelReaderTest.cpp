/*
 * Loads the shipped tuning and checks the lookup from mode to record, then proves that damaged
 * tuning is refused. For each damaged case a scratch copy of the config folder is made, one thing
 * in it is broken, and the reader is run on that copy. The refusal must mention the strings listed
 * for the case. The shipped folder itself is only read.
 */
#include "core/config/ConfigLevelReader.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"
#include "support/RefusedContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>

namespace sw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A scratch copy of the shipped tuning that a case may break.
class TuningCopy {
public:
    TuningCopy() {
        // Unique per copy, also across test processes run side by side.
        folder = fs::temp_directory_path() / ("sagewood-tuning-" + std::to_string(std::random_device{}()));
        // Clears a leftover folder of the same name. The copy below has no overwrite option, so it
        // would throw on a file that already exists.
        fs::remove_all(folder);
        fs::copy(Assets::Path("config"), folder, fs::copy_options::recursive);
    }
    // The object owns its folder, so its path must not be used once the object has gone out of
    // scope.
    ~TuningCopy() { fs::remove_all(folder); }

    std::string Path() const { return folder.string(); }
    std::string File(const std::string& relative) const { return (folder / relative).string(); }

    // Parses one file of the copy, lets the callback change the document in memory and writes it
    // back whole. The path is relative to the config root, such as "modes/CHALLENGE_1.json".
    // Content that is not valid JSON makes the parse throw, so an edit can't silently start from
    // an empty document.
    void Edit(const std::string& relative, const std::function<void(json&)>& change) const {
        json doc = json::parse(std::ifstream(File(relative)));
        change(doc);
        // The stream is a temporary that closes at the end of this statement, so the text is
        // flushed before the reader opens the file.
        std::ofstream(File(relative)) << doc.dump(4);
    }

private:
    fs::path folder;
};

TEST(ConfigLevelReader, ShippedTuningLoads) {
    ConfigLevel config = ConfigLevelReader::Load(Assets::Path("config"));
    // Holds addresses, not contents: two modes that shared one record would collapse into one
    // entry and leave the set smaller than kGameModeCount.
    std::set<const ModeData*> records;
    for (int i = 0; i < kGameModeCount; ++i) {
        const ModeData* data = config.GetModeData(static_cast<GameMode>(i));
        // Has to be an ASSERT, because the loop dereferences the pointer two lines further down.
        ASSERT_NE(data, nullptr);
        records.insert(data);
        EXPECT_FALSE(data->arrives.empty()) << GameModeName(static_cast<GameMode>(i));
    }
    EXPECT_EQ(records.size(), static_cast<size_t>(kGameModeCount)) << "every mode has a record of its own";
    // Valid modes run from 0 to kGameModeCount - 1, so the count itself is the first value out of
    // range and must give null.
    EXPECT_EQ(config.GetModeData(static_cast<GameMode>(kGameModeCount)), nullptr);
    // The set above only proves that the records differ. These three lookups also pin modes to the
    // right member, which a swapped pair would fail.
    EXPECT_EQ(config.GetModeData(GameMode::CHALLENGE_6), &config.challenge6Mode);
    EXPECT_EQ(config.GetModeData(GameMode::ATTACK_NORMAL), &config.attackNormalMode);
    EXPECT_EQ(config.GetModeData(GameMode::EXPLORATION_NORMAL), &config.explorationNormalMode);
}

// One way to damage the tuning. The callback gets a fresh copy and breaks it, and the label is
// printed if the reader doesn't refuse as expected.
struct BrokenCase {
    const char* what;
    std::function<void(const TuningCopy&)> breakIt;
    std::vector<std::string> mentions; // the file and the field
};

// To cover a new rule of the reader, add a row with a single break. With two breaks in one row,
// the refusal could come from the other one and the case would no longer show which rule was
// applied.
TEST(ConfigLevelReader, BrokenTuningStopsWithOneLineNamingFileAndField) {
    const BrokenCase cases[] = {
        {"a mode without its file",
         [](const TuningCopy& t) { fs::remove(t.File("modes/CHALLENGE_3.json")); },
         {"modes/CHALLENGE_3.json", "file not found", "CHALLENGE_3"}},
        {"a zero production cycle",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["seeder_cycle"] = 0; }); },
         {"level.json", "seeder_cycle", "cycle"}},
        {"a zero decay cycle",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["decay_cycle"] = 0.0; }); },
         {"level.json", "decay_cycle"}},
        {"a negative unit cycle",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["darkHeavy_cycle"] = -1; }); },
         {"level.json", "darkHeavy_cycle"}},
        {"a missing field",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j.erase("protector_range"); }); },
         {"level.json", "protector_range", "missing"}},
        {"a spawn factor that would slow the dark side below half speed",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["spawnFactor_min"] = 0.4; }); },
         {"level.json", "spawnFactor_min"}},
        {"a spawn factor easing that ends before it begins",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["spawnFactor_deficitTo"] = 2; }); },
         {"level.json", "spawnFactor_deficitTo"}},
        {"a misspelled field",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["protector_rnage"] = 4; }); },
         {"level.json", "protector_rnage", "unknown"}},
        {"a cost missing a resource",
         [](const TuningCopy& t) {
             // Only one member of the cost goes, so the message has to give the dotted path down
             // to it and not just the name of the cost.
             t.Edit("level.json", [](json& j) { j["barracks_cost"].erase("water"); });
         },
         {"level.json", "barracks_cost.water", "missing"}},
        {"more arrivals than the arrival order holds",
         [](const TuningCopy& t) {
             // The braced list becomes a JSON array of three numbers, replacing whatever times the
             // mode shipped with.
             t.Edit("modes/CLASSIC_EASY.json", [](json& j) { j["arrives"] = {60, 60, 60}; });
         },
         {"CLASSIC_EASY.json", "arrives"}},
        {"five arrivals in a defend mode",
         [](const TuningCopy& t) {
             t.Edit("modes/DEFEND_HARD.json", [](json& j) { j["arrives"] = {9, 9, 9, 9, 9}; });
         },
         {"DEFEND_HARD.json", "arrives"}},
        {"a zero expansion cycle",
         [](const TuningCopy& t) { t.Edit("modes/ATTACK_HARD.json", [](json& j) { j["expandsTime"] = 0; }); },
         {"ATTACK_HARD.json", "expandsTime"}},
        {"an empty map",
         [](const TuningCopy& t) {
             // The width keeps its shipped value, so one zero side is enough for a refusal and the
             // message must say which side it was.
             t.Edit("modes/CHALLENGE_1.json", [](json& j) { j["tileMapSize"]["y"] = 0; });
         },
         {"CHALLENGE_1.json", "tileMapSize.y"}},
        {"a single ring",
         [](const TuningCopy& t) {
             // An integer argument erases by array position, here the second ring, while the
             // string arguments elsewhere erase by key.
             t.Edit("modes/EXPLORATION_HARD.json", [](json& j) { j["tiles_ringsResources"].erase(1); });
         },
         {"EXPLORATION_HARD.json", "tiles_ringsResources"}},
        {"a ring without its water",
         [](const TuningCopy& t) {
             // Ring indexes count from zero both here and in the message, so [1] is the second
             // ring in each.
             t.Edit("modes/CLASSIC_NORMAL.json",
                    [](json& j) { j["tiles_ringsResources"][1]["resources"].erase("water"); });
         },
         {"CLASSIC_NORMAL.json", "tiles_ringsResources[1].resources.water"}},
        {"a mode without its start stock",
         [](const TuningCopy& t) {
             // The whole object is removed, so the message names the object and no resource inside
             // it.
             t.Edit("modes/DEFEND_NORMAL.json", [](json& j) { j.erase("resources_start"); });
         },
         {"DEFEND_NORMAL.json", "resources_start", "missing"}},
        // Numbers that would end in infinities and NaN positions, or are plain slips.
        {"a speed past a float's range",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["soldier_speed"] = 1e39; }); },
         {"level.json", "soldier_speed", "finite"}},
        {"a speed beyond any tuning",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["darkHeavy_speed"] = 2e6; }); },
         {"level.json", "darkHeavy_speed", "1000000"}},
        {"a life beyond any tuning",
         [](const TuningCopy& t) { t.Edit("level.json", [](json& j) { j["sage_life"] = 2000000000; }); },
         {"level.json", "sage_life", "1000000"}},
        {"a start stock beyond any tuning",
         [](const TuningCopy& t) {
             // 5e8 is well inside a float's range, so the finite check that stops 1e39 (a float
             // ends near 3.4e38) can't catch it. The limit of 1000000 has to.
             t.Edit("modes/CLASSIC_HARD.json", [](json& j) { j["resources_start"]["seeds"] = 5e8; });
         },
         {"CLASSIC_HARD.json", "resources_start.seeds", "1000000"}},
        {"a map wider than a save can hold",
         [](const TuningCopy& t) {
             // 101 is the first whole number over the limit of 100, so a check that is off by one
             // would let it through.
             t.Edit("modes/EXPLORATION_NORMAL.json", [](json& j) { j["tileMapSize"]["x"] = 101; });
         },
         {"EXPLORATION_NORMAL.json", "tileMapSize.x", "100"}},
    };
    for (const auto& c : cases) {
        // Made anew on each pass, so that the damage of one case can't reach the next, and removed
        // at the end of the pass.
        TuningCopy copy;
        c.breakIt(copy);
        // The load is handed over as a callable so that the refusal happens inside the helper. The
        // lambda borrows the copy, which outlives the call.
        EXPECT_TRUE(test::RefusedNaming([&] { ConfigLevelReader::Load(copy.Path()); }, c.mentions)) << c.what;
    }
}

} // namespace
} // namespace sw
