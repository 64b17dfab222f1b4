#include "support/RunSim.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

// The runner played through --input key scripts, as a player's keyboard would.
class SimKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace("sim-keys");
        dir = scratch->Path();
    }
    void TearDown() override { scratch.reset(); }
    // The level plays from about the fifth second of the run on, with its introduction, which
    // Return closes at 7 s: the keys come after.
    nlohmann::json Play(const std::string& keys, const std::string& args) {
        fs::path script = dir / "keys.txt";
        std::ofstream(script) << "at 7 key RETURN\n" << keys;
        auto run = test::RunSim("--mode CLASSIC_NORMAL --seed 3 --play --json --save-dir " +
                                (dir / "data").string() + " --input " + script.string() + " " + args);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        return run.exitCode == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
    }
    static bool Shows(const nlohmann::json& j, const std::string& panel) {
        const auto& ui = j["ui"];
        return std::find(ui.begin(), ui.end(), panel) != ui.end();
    }
    fs::path dir;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(SimKeyboardTest, EscapePausesWithThePanelAndResumes) {
    auto paused = Play("at 7.5 key ESCAPE\n", "--seconds 4");
    EXPECT_TRUE(Shows(paused, "PausePanel"));
    EXPECT_LT(paused["gameTime"].get<double>(), 4); // the clock stood still
    auto resumed = Play("at 7.5 key ESCAPE\nat 9.5 key ESCAPE\n", "--seconds 4");
    EXPECT_FALSE(Shows(resumed, "PausePanel"));
    EXPECT_NEAR(resumed["gameTime"].get<double>(), 4, 0.1);
}

TEST_F(SimKeyboardTest, HeldZoomKeysZoom) {
    double start =
        Play("at 7.5 key SPACE\nat 8.5 key SPACE\n", "--seconds 4")["camera"]["size"].get<double>();
    double out = Play("at 7.5 hold Z 1\n", "--seconds 4")["camera"]["size"].get<double>();
    EXPECT_GT(out, start + 0.5);
    double back = Play("at 7.5 hold PAGE_DOWN 1\nat 9 hold PAGE_UP 0.5\n", "--seconds 4")["camera"]["size"]
                      .get<double>();
    EXPECT_LT(back, out - 0.2);
    EXPECT_GT(back, start);
}

// F1 wins only for a developer; the victory is kept by the local service when the player agreed.
TEST_F(SimKeyboardTest, F1WinsForADeveloperAndTheVictoryIsKept) {
    auto player = Play("at 7.5 key F1\n", "--seconds 3 --social accept");
    EXPECT_EQ(player["outcome"], "none");
    EXPECT_EQ(player["social"]["achievementsReported"], 0);
    auto developer = Play("at 7.5 key F1\n", "--seconds 3 --social accept --developer");
    EXPECT_EQ(developer["outcome"], "victory");
    EXPECT_EQ(developer["social"]["scoresReported"], 1);
    std::ifstream in(dir / "data" / "social.json");
    std::stringstream ss;
    ss << in.rdbuf();
    auto social = nlohmann::json::parse(ss.str());
    EXPECT_GT(social["achievements"]["Normal_Complete"]["earnedAt"].get<int64_t>(), 0);
    ASSERT_EQ(social["leaderboards"]["Normal"].size(), 1u);
    EXPECT_GT(social["leaderboards"]["Normal"][0]["score"].get<int64_t>(), 0);
}

} // namespace
} // namespace sw
