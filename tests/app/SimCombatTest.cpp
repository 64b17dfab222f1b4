#include "support/RunSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sw {
namespace {

nlohmann::json Play(const std::string& args) {
    auto run = test::RunSim("--mode DEFEND_NORMAL --seed 1 --play --json " + args);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    return nlohmann::json::parse(run.out);
}

int DarkUnits(const nlohmann::json& j) {
    return j["units"]["darkSoldiers"].get<int>() + j["units"]["darkHeavies"].get<int>();
}

// Nothing arrives before the player builds; one root starts the schedule and, undefended, the
// level is lost; a plain defence of extractors, towers and barracks holds and wins.
TEST(SimCombatTest, ADefendLevelIsLostUndefendedAndHeldByADefence) {
    auto untouched = Play("--seconds 300");
    EXPECT_EQ(untouched["darkBarracksSpawned"], 0);
    EXPECT_EQ(DarkUnits(untouched), 0);
    EXPECT_EQ(untouched["bullets"], 0);

    std::string scripts = std::string(SAGEWOOD_SOURCE_DIR) + "/assets/scripts/";
    auto alone = Play("--seconds 900 --script " + scripts + "defend_normal_one_root.txt");
    EXPECT_EQ(alone["outcome"], "defeat");
    EXPECT_LT(alone["gameTime"].get<double>(), 900);
    EXPECT_GE(alone["darkBarracksSpawned"].get<int>(), 1);
    EXPECT_GT(DarkUnits(alone), 0);

    auto defended = Play("--seconds 900 --script " + scripts + "defend_normal_defence.txt");
    EXPECT_TRUE(defended["script"]["refused"].empty()) << defended["script"].dump();
    EXPECT_NE(defended["outcome"], "defeat");
    EXPECT_GT(defended["gameTime"].get<double>(), alone["gameTime"].get<double>() + 120);
    EXPECT_EQ(defended["darkBarracksSpawned"], 4);
    EXPECT_GT(defended["units"]["soldiers"].get<int>(), 0);
}

} // namespace
} // namespace sw
