#include "support/RunSim.h"

#include "core/GameMode.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sw {
namespace {

// Every mode's map, placed and revealed by the runner for twenty seeds, has the spots its
// arrivals and start use.
TEST(ModeMapsTest, EveryModeAndSeedGivesTheSpotsItNeeds) {
    for (int m = 0; m < kGameModeCount; ++m) {
        auto mode = static_cast<GameMode>(m);
        GameType family = GameTypeOf(mode);
        bool secondWave = mode == GameMode::CLASSIC_NORMAL || mode == GameMode::CLASSIC_HARD ||
                          family == GameType::EXPLORATION;
        int firstWave = (mode == GameMode::CLASSIC_EASY || family == GameType::CHALLENGE) ? 2 : 4;
        for (int seed = 1; seed <= 20; ++seed) {
            auto run = test::RunSim(std::string("--mode ") + GameModeName(mode) + " --seed " +
                                    std::to_string(seed) + " --generate-only --json");
            ASSERT_EQ(run.exitCode, 0) << GameModeName(mode) << " seed " << seed;
            auto map = nlohmann::json::parse(run.out)["map"];
            const auto& named = map["named"];
            std::vector<std::string> needed;
            for (int k = 0; k < firstWave; ++k) {
                needed.push_back("Tile_DB_FIRST_" + std::to_string(k));
                if (secondWave) {
                    needed.push_back("Tile_DB_SECOND_" + std::to_string(k));
                }
                if (family == GameType::ATTACK) {
                    needed.push_back("Tile_SEEDER_AVAILABLE_" + std::to_string(k));
                }
            }
            for (const auto& n : needed) {
                EXPECT_TRUE(named.contains(n)) << GameModeName(mode) << " seed " << seed << " lacks " << n;
            }
            EXPECT_FALSE(map["sageTile"].is_null());
            EXPECT_LE(map["generationAttempts"].get<int>(), 10) << GameModeName(mode) << " seed " << seed;
        }
    }
}

// The first level's lessons build on tiles the map must keep for them beside the tree: a root on
// plain ground, a water deposit behind it, and a nutrient deposit one plain tile away.
TEST(ModeMapsTest, TheFirstLevelKeepsItsLessonTilesOnEverySeed) {
    const struct {
        const char* name;
        const char* type;
    } lessons[] = {{"tutorialRoot", "EMPTY"},
                   {"tutorialWater", "WATER_AVAILABLE"},
                   {"tutorialRoot2", "EMPTY"},
                   {"tutorialNutrients", "NUTRIENT_AVAILABLE"}};
    for (int seed = 1; seed <= 20; ++seed) {
        auto run =
            test::RunSim("--mode CLASSIC_EASY --seed " + std::to_string(seed) + " --generate-only --json");
        ASSERT_EQ(run.exitCode, 0) << "seed " << seed;
        auto map = nlohmann::json::parse(run.out)["map"];
        EXPECT_EQ(map["sageTile"], map["centerTile"])
            << "seed " << seed << ": the lessons count from the middle";
        for (const auto& l : lessons) {
            const auto& tile = map["lessons"][l.name];
            EXPECT_EQ(tile["type"], l.type) << "seed " << seed << " " << l.name;
            EXPECT_EQ(tile["shown"], true) << "seed " << seed << " " << l.name;
        }
    }
}

} // namespace
} // namespace sw
