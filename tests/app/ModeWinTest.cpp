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

class ModeWinTest : public ::testing::TestWithParam<const char*> {};

// Each script names the mode and the seed of the map it was written for in its header, in the
// command line that plays it; the test plays it the same way, once, and expects it to win with
// every action taken as written.
TEST_P(ModeWinTest, TheScriptedPlayerWins) {
    std::ifstream in(ScriptPath(GetParam()));
    ASSERT_TRUE(in) << ScriptPath(GetParam());
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    std::string header = text.str();
    ASSERT_TRUE(std::regex_search(header, m, std::regex(R"(--mode (\w+) --seed (\d+))")))
        << "no '--mode MODE --seed N' in the header of " << GetParam();
    std::string mode = m[1];

    auto run = test::RunSim("--mode " + mode + " --seed " + std::string(m[2]) +
                            " --play --seconds 1500 --json --script " + ScriptPath(GetParam()));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["mode"], mode);
    EXPECT_TRUE(j["script"]["refused"].empty()) << j["script"].dump();
    ASSERT_EQ(j["outcome"], "victory") << "at " << j["gameTime"] << " s: " << j["constructed"].dump();
    EXPECT_LT(j["gameTime"].get<double>(), 1500);
    // The attack modes are won by the dark sage's fall, the others by the last dark barracks'.
    if (mode.rfind("ATTACK", 0) != 0) {
        EXPECT_EQ(j["constructed"]["darkBarracks"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(NormalModes, ModeWinTest,
                         ::testing::Values("classic_normal_win.txt", "defend_normal_win.txt",
                                           "exploration_normal_win.txt", "attack_normal_win.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // classic_normal_win.txt -> ClassicNormal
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
                             return out.substr(0, out.rfind("Win"));
                         });

} // namespace
} // namespace sw
