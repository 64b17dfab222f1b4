#include "support/RunSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>

namespace sw {
namespace {

std::string ScriptPath(const char* file) {
    return std::string(SAGEWOOD_SOURCE_DIR) + "/assets/scripts/" + file;
}

// Each script names the mode and the seed of the map it was written for in its header, in the
// command line that plays it; this plays it the same way, once, to the end of the level or 1500 s.
nlohmann::json Play(const char* file) {
    std::ifstream in(ScriptPath(file));
    EXPECT_TRUE(in) << ScriptPath(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string header = text.str();
    std::smatch m;
    if (!std::regex_search(header, m, std::regex(R"(--mode (\w+) --seed (\d+))"))) {
        ADD_FAILURE() << "no '--mode MODE --seed N' in the header of " << file;
        return {};
    }
    std::string mode = m[1];
    auto run = test::RunSim("--mode " + mode + " --seed " + std::string(m[2]) +
                            " --play --seconds 1500 --json --script " + ScriptPath(file));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << run.out;
    if (j.is_discarded()) {
        return {};
    }
    EXPECT_EQ(j["mode"], mode);
    return j;
}

// classic_normal_win.txt -> ClassicNormal
std::string NameOf(const ::testing::TestParamInfo<const char*>& info) {
    std::string out;
    bool upper = true;
    for (const char* c = info.param; *c != '\0' && *c != '.'; ++c) {
        if (*c == '_') {
            upper = true;
        } else {
            out += upper ? static_cast<char>(*c - 'a' + 'A') : *c;
            upper = false;
        }
    }
    for (const char* tail : {"Win", "NormalPlan"}) {
        if (auto at = out.rfind(tail);
            at != std::string::npos && at + std::string(tail).size() == out.size()) {
            out.erase(at);
        }
    }
    return out;
}

class ModeWinTest : public ::testing::TestWithParam<const char*> {};

// A scripted player wins the level, with every action taken as written.
TEST_P(ModeWinTest, TheScriptedPlayerWins) {
    auto j = Play(GetParam());
    ASSERT_TRUE(j.is_object());
    EXPECT_TRUE(j["script"]["refused"].empty()) << j["script"].dump();
    ASSERT_EQ(j["outcome"], "victory") << "at " << j["gameTime"] << " s: " << j["constructed"].dump();
    EXPECT_LT(j["gameTime"].get<double>(), 1500);
    // The attack modes are won by the dark sage's fall, the others by the last dark barracks'.
    if (j["mode"].get<std::string>().rfind("ATTACK", 0) != 0) {
        EXPECT_EQ(j["constructed"]["darkBarracks"], 0);
    }
}

// The first level, through its lessons.
INSTANTIATE_TEST_SUITE_P(EasyMode, ModeWinTest, ::testing::Values("classic_easy_win.txt"), NameOf);

INSTANTIATE_TEST_SUITE_P(NormalModes, ModeWinTest,
                         ::testing::Values("classic_normal_win.txt", "defend_normal_win.txt",
                                           "exploration_normal_win.txt", "attack_normal_win.txt"),
                         NameOf);

// The hard levels are won too, by bigger and earlier armies than the normal ones need.
INSTANTIATE_TEST_SUITE_P(HardModes, ModeWinTest,
                         ::testing::Values("classic_hard_win.txt", "defend_hard_win.txt",
                                           "exploration_hard_win.txt", "attack_hard_win.txt"),
                         NameOf);

class HardModeTest : public ::testing::TestWithParam<const char*> {};

// The plan that wins a normal level, moved onto its hard map, is not enough there.
TEST_P(HardModeTest, TheNormalLevelsPlanLoses) {
    auto j = Play(GetParam());
    ASSERT_TRUE(j.is_object());
    EXPECT_TRUE(j["script"]["refused"].empty()) << j["script"].dump();
    EXPECT_EQ(j["outcome"], "defeat") << "at " << j["gameTime"] << " s";
}

INSTANTIATE_TEST_SUITE_P(HardModes, HardModeTest,
                         ::testing::Values("classic_hard_normal_plan.txt", "defend_hard_normal_plan.txt",
                                           "exploration_hard_normal_plan.txt", "attack_hard_normal_plan.txt"),
                         NameOf);

} // namespace
} // namespace sw
