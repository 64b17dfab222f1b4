#include "support/RunSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace sw {
namespace {

nlohmann::json Play(const std::string& input, bool touch) {
    std::string path = std::string(SAGEWOOD_SOURCE_DIR) + "/assets/scripts/" + input;
    auto run = test::RunSim("--mode CLASSIC_NORMAL --seed 7 --play --seconds 20 --json --input " + path +
                            (touch ? " --touch" : ""));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    return nlohmann::json::parse(run.out, nullptr, false);
}

// The protector's price, as the tuning gives it.
nlohmann::json ProtectorCost() {
    std::ifstream in(std::string(SAGEWOOD_SOURCE_DIR) + "/assets/config/level.json");
    return nlohmann::json::parse(in)["protector_cost"];
}

bool Shows(const nlohmann::json& j, const std::string& panel) {
    const auto& ui = j["ui"];
    return std::find(ui.begin(), ui.end(), panel) != ui.end();
}

// Taps only, no build actions: the build menu is the way the structures come, and they are paid.
TEST(SimInterfaceTest, APlayerBuildsThroughTheBuildMenuWithAMouseAndWithAFinger) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        nlohmann::json j =
            Play(touch ? "classic_normal_taps_touch.txt" : "classic_normal_taps_mouse.txt", touch);
        ASSERT_TRUE(j.is_object());
        EXPECT_TRUE(j["input"]["refused"].empty()) << j["input"].dump();
        const auto& built = j["constructed"];
        EXPECT_EQ(built["water"], 1);
        EXPECT_EQ(built["protectors"], 1);
        EXPECT_EQ(built["roots"], 2); // the path to the deposit, and the root on bare ground
        EXPECT_EQ(j["pendingBuilds"], 0);
        // Seeds are full and still until spent: the protector's seeds are what is missing.
        const auto& r = j["resources"];
        nlohmann::json price = ProtectorCost();
        EXPECT_EQ(r["available"]["seeds"].get<double>(),
                  r["max"]["seeds"].get<double>() - price["seeds"].get<double>());
        EXPECT_LT(r["available"]["nutrients"].get<double>(),
                  r["max"]["nutrients"].get<double>() - price["nutrients"].get<double>());
        EXPECT_FALSE(Shows(j, "BuildMenu"));
        EXPECT_TRUE(Shows(j, "ResourcePanel"));
        EXPECT_TRUE(Shows(j, "PauseButton"));
    }
}

// With a finger, one tap on a structure only chooses it: the mouse's taps build nothing.
TEST(SimInterfaceTest, OneTapOnAStructureWithAFingerOnlyChoosesIt) {
    nlohmann::json j = Play("classic_normal_taps_mouse.txt", true);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["constructed"]["water"], 0);
    EXPECT_EQ(j["constructed"]["protectors"], 0);
    EXPECT_EQ(j["resources"]["available"]["seeds"], j["resources"]["max"]["seeds"]);
    // The last choice is still open, described.
    EXPECT_TRUE(Shows(j, "BuildMenu"));
    EXPECT_TRUE(Shows(j, "DescriptionPanel"));
}

nlohmann::json PlayPlan(const std::string& plan, const std::string& seconds, bool touch) {
    auto run = test::RunSim("--mode CLASSIC_NORMAL --seed 7 --play --seconds " + seconds +
                            " --json --script " + plan + " --script-via-ui" + (touch ? " --touch" : ""));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    return nlohmann::json::parse(run.out, nullptr, false);
}

// The whole first classic level as a player plays it: each build of the winning plan becomes a
// drag of the map to its tile, a tap on the tile and a tap (a finger: two) on the build menu's
// button; the introduction is closed by a tap on its button.
TEST(SimInterfaceTest, TheFirstClassicLevelIsWonThroughTheInterfaceWithAMouseAndWithAFinger) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        nlohmann::json j = PlayPlan(
            std::string(SAGEWOOD_SOURCE_DIR) + "/assets/scripts/classic_normal_win.txt", "1500", touch);
        ASSERT_TRUE(j.is_object());
        const auto& s = j["script"];
        EXPECT_EQ(s["via"], touch ? "touch" : "mouse");
        EXPECT_TRUE(s["refused"].empty()) << s.dump(1);
        EXPECT_EQ(s["done"], s["actions"]);
        EXPECT_EQ(j["outcome"], "victory") << "at " << j["gameTime"] << " s: " << j["constructed"].dump();
        // Every build was a tap on its tile (no other tap reached the map) and one or two on a button.
        int builds = s["actions"];
        EXPECT_EQ(j["camera"]["tilePresses"], builds);
        EXPECT_EQ(s["gestures"]["taps"],
                  builds * (touch ? 3 : 2) + s["gestures"]["dialogsClosed"].get<int>());
        EXPECT_GE(s["gestures"]["dialogsClosed"], 1);
        // The plan spreads beyond the close view: the map had to be dragged.
        EXPECT_GT(s["gestures"]["drags"], 0);
    }
}

// A step the interface does not take is reported with what the gesture reached and why the rules
// would refuse it; the plan goes on with its next build.
TEST(SimInterfaceTest, AStepThroughTheInterfaceThatTakesNothingIsReported) {
    std::string plan =
        (std::filesystem::temp_directory_path() / ("sagewood-plan-" + std::to_string(::getpid()) + ".txt"))
            .string();
    std::ofstream(plan) << "at 1 build BARRACKS 14 14          # locked until three seeders\n"
                           "at 1 build WATER_EXTRACTOR 0 0     # a hole in the corner\n"
                           "at 2 build ROOTS 13 13             # the tree itself\n"
                           "at 3 build WATER_EXTRACTOR 13 11\n";
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        nlohmann::json j = PlayPlan(plan, "20", touch);
        ASSERT_TRUE(j.is_object());
        const auto& s = j["script"];
        EXPECT_EQ(s["done"], 1);
        EXPECT_EQ(j["constructed"]["water"], 1);
        ASSERT_EQ(s["refused"].size(), 3u) << s.dump(1);
        EXPECT_EQ(s["refused"][0]["reason"], "tap-ui BARRACKS built nothing: BARRACKS is locked");
        EXPECT_EQ(s["refused"][1]["reason"],
                  "tap-tile opened no build menu: the tap reached no tile; the tile is not shown");
        EXPECT_EQ(s["refused"][2]["reason"],
                  "tap-tile opened no build menu: the tile cannot be selected (SAGE)");
        // The menu a refused choice left open was closed again.
        EXPECT_FALSE(Shows(j, "BuildMenu"));
    }
    std::filesystem::remove(plan);
}

} // namespace
} // namespace sw
