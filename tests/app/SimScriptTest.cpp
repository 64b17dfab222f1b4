/*
 * Feeds action scripts to the runner and checks what becomes of each line. A line that cannot be
 * understood stops the run with status 2 before play begins, while an action that only the game's
 * rules refuse is noted with its reason and play goes on. The builds name tiles by coordinates, so
 * the tests that play keep to CLASSIC_NORMAL with seed 7, whose map they are written for.
 */
#include "support/RunSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace sw {
namespace {

std::string WriteScript(const std::string& name, const std::string& text) {
    // The process number keeps test processes that run side by side from overwriting each other's
    // scripts. The caller removes the file.
    auto path =
        std::filesystem::temp_directory_path() / ("sagewood-script-" + std::to_string(::getpid()) + name);
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before the runner opens the path.
    std::ofstream(path) << text;
    return path.string();
}

// The example script pins the map of seed 7: a change of the generator shows here.
TEST(SimScriptTest, TheExampleScriptGrowsRootsAndExtractorsThatOutproduceTheTree) {
    std::string script = std::string(SAGEWOOD_SOURCE_DIR) + "/assets/scripts/classic_normal_extractors.txt";
    auto run = test::RunSim("--mode CLASSIC_NORMAL --seed 7 --play --seconds 60 --json --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["script"]["done"], 4) << j["script"].dump();
    EXPECT_TRUE(j["script"]["refused"].empty());
    const auto& built = j["constructed"];
    EXPECT_EQ(built["water"], 1);
    EXPECT_EQ(built["nutrients"], 1);
    EXPECT_EQ(built["seeders"], 1);
    EXPECT_GE(built["roots"].get<int>(), 3);
    // Nothing is still being built when the 60 s are over, so the counts above are final.
    EXPECT_EQ(j["pendingBuilds"], 0);
    const auto& r = j["resources"];
    EXPECT_GT(r["perMinute"]["water"].get<double>(), r["perMinute"]["seeds"].get<double>());
    EXPECT_EQ(r["producers"]["water"], 2.0); // the tree and one extractor
    EXPECT_EQ(r["max"]["water"], 80.0);
    EXPECT_LE(r["available"]["water"].get<double>(), 80.0);
    EXPECT_EQ(j["structuresLost"], 0);
    EXPECT_EQ(j["outcome"], "none");
}

TEST(SimScriptTest, ActionsTheRulesRefuseAreReportedAndTheRunGoesOn) {
    // Five actions, each accounted for once: one is done, three are refused, and the one at 90 s
    // is still pending when the run ends at 10 s. The second build on (13, 14) is refused because
    // the first, a second earlier, has already turned the tile into roots.
    std::string script =
        WriteScript("refused.txt", "at 1 build WATER_EXTRACTOR 0 0 # a hole in the corner\n"
                                   "at 1 build BARRACKS 14 14       # locked until three seeders\n"
                                   "at 2 build ROOTS 13 14\n"
                                   "at 3 build ROOTS 13 14          # already roots\n"
                                   "at 90 build ROOTS 12 14         # after the run\n");
    auto run = test::RunSim("--mode CLASSIC_NORMAL --seed 7 --play --seconds 10 --json --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto s = nlohmann::json::parse(run.out)["script"];
    EXPECT_EQ(s["done"], 1);
    EXPECT_EQ(s["pending"], 1);
    ASSERT_EQ(s["refused"].size(), 3u) << s.dump();
    EXPECT_EQ(s["refused"][0]["line"], 1);
    EXPECT_EQ(s["refused"][0]["reason"], "the tile is not shown");
    EXPECT_EQ(s["refused"][1]["reason"], "BARRACKS is locked");
    EXPECT_EQ(s["refused"][2]["line"], 4);
    EXPECT_EQ(s["refused"][2]["reason"], "ROOTS cannot be built on ROOTS");
    std::filesystem::remove(script);
}

TEST(SimScriptTest, ABadLineStopsTheRunBeforeItStartsWithItsNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Coordinates run from 0 to 26 on this map, so 27 is the first value past the edge and -1 the
    // first before it.
    const Case cases[] = {
        {"at 5 build TREE 3 3", "unknown tile type 'TREE'"},
        {"at 5 build DARK_SAGE 3 3", "DARK_SAGE is not built by the player"},
        {"at 5 build ROOTS 27 3", "tile (27, 3) is outside the 27 x 27 map"},
        {"at 5 build ROOTS 3 -1", "tile (3, -1) is outside the 27 x 27 map"},
        {"at 5 plant ROOTS 3 3", "unknown action 'plant'"},
        {"at soon build ROOTS 3 3", "bad number of seconds 'soon'"},
        {"at 5 build ROOTS 3 three", "bad number 'three'"},
        {"at 5 build ROOTS 3", "expected 'build TILETYPE X Y'"},
        {"build ROOTS 3 3", "expected 'at SECONDS ACTION ARGS...'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string script = WriteScript(
            "bad.txt", std::string("# two good lines first\nat 1 build ROOTS 13 12\n") + c.line + "\n");
        auto run =
            test::RunSim("--mode CLASSIC_NORMAL --seed 7 --play --seconds 5 --json --script " + script, true);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find("line 3: " + std::string(c.reason)), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find('{'), std::string::npos) << "no summary: the run never started";
        std::filesystem::remove(script);
    }
    auto missing = test::RunSim("--script /no/such/script.txt", true);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.out.find("cannot read"), std::string::npos);
}

} // namespace
} // namespace sw
