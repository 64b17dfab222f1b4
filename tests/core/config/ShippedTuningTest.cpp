#include "core/config/ConfigLevelReader.h"
#include "platform/system/Assets.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

const ConfigLevel& Tuning() {
    static const ConfigLevel config = ConfigLevelReader::Load(Assets::Path("config"));
    return config;
}

MapResources Plus(MapResources a, const MapResources& b, float times = 1) {
    a.seeds += b.seeds * times;
    a.water += b.water * times;
    a.nutrients += b.nutrients * times;
    return a;
}

bool Within(const MapResources& price, const MapResources& cap) {
    return price.seeds <= cap.seeds && price.water <= cap.water && price.nutrients <= cap.nutrients;
}

// The start stock is also the cap of the stock: a structure that costs more than the cap, roots
// included, can never be built in that mode.
TEST(ShippedTuning, EveryStructureWithAShortRootPathFitsUnderEveryModesCap) {
    const ConfigLevel& t = Tuning();
    const float path = 8;
    struct Priced {
        const char* what;
        MapResources price;
    };
    const Priced structures[] = {
        {"seeder", t.seeder_cost},
        {"water extractor", t.waterExtractor_cost},
        {"nutrient extractor", t.nutrientsExtractor_cost},
        {"protector", t.protector_cost},
        {"purifier", Plus(t.protector_cost, t.purify_cost)},
        {"barracks", t.barracks_cost},
    };
    for (int m = 0; m < kGameModeCount; ++m) {
        const MapResources& cap = t.GetModeData(static_cast<GameMode>(m))->resources_start;
        for (const auto& s : structures) {
            EXPECT_TRUE(Within(Plus(s.price, t.roots_cost, path), cap))
                << GameModeName(static_cast<GameMode>(m)) << ": a " << s.what << " " << path << " roots away";
        }
    }
    // Seeders cost no seeds, so that a player out of seeds can always grow more.
    EXPECT_EQ(t.seeder_cost.seeds, 0);
}

// A hard mode is its normal mode with the dark side sooner, faster and no poorer player.
TEST(ShippedTuning, HardModesPressHarderThanTheirNormalModes) {
    const GameMode pairs[][2] = {{GameMode::CLASSIC_NORMAL, GameMode::CLASSIC_HARD},
                                 {GameMode::DEFEND_NORMAL, GameMode::DEFEND_HARD},
                                 {GameMode::ATTACK_NORMAL, GameMode::ATTACK_HARD},
                                 {GameMode::EXPLORATION_NORMAL, GameMode::EXPLORATION_HARD}};
    for (const auto& p : pairs) {
        const ModeData& normal = *Tuning().GetModeData(p[0]);
        const ModeData& hard = *Tuning().GetModeData(p[1]);
        const char* name = GameModeName(p[1]);
        ASSERT_EQ(hard.arrives.size(), normal.arrives.size()) << name;
        for (size_t i = 0; i < hard.arrives.size(); ++i) {
            EXPECT_LT(hard.arrives[i], normal.arrives[i]) << name << " arrival " << i;
        }
        EXPECT_LE(hard.expandsTime, normal.expandsTime) << name;
        EXPECT_GE(hard.expandsMax, normal.expandsMax) << name;
        EXPECT_TRUE(Within(hard.resources_start, normal.resources_start)) << name;
        EXPECT_LE(hard.bonusTime, normal.bonusTime) << name;
    }
}

} // namespace
} // namespace sw
