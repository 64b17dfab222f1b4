#include "support/RunSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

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

} // namespace
} // namespace sw
