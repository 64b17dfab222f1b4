/*
 * Judges the runner by its exit status and output alone: the frame arithmetic of its JSON summary,
 * the refusal of bad options and unusable paths, and the exact map that one seed gives. Each test
 * makes its own runs through RunSim, so they share no state and may come in any order.
 */
#include "support/RunSim.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace sw {
namespace {

TEST(SimRunnerTest, RunsFramesAndReportsTheSummary) {
    auto run = test::RunSim("--frames 90 --fps 30 --seed 12 --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["seed"], 12);
    EXPECT_EQ(j["frames"], 90);
    // 90 frames at 30 a second make 3 s of game time. The tolerance is there because 1/30 has no
    // exact binary form.
    EXPECT_NEAR(j["gameSeconds"].get<double>(), 3.0, 1e-4);
    EXPECT_TRUE(j.contains("realSeconds"));
    // A length in seconds becomes frames through the rate: 2 s x 10 = 20.
    auto bySeconds = nlohmann::json::parse(test::RunSim("--seconds 2 --fps 10 --json").out);
    EXPECT_EQ(bySeconds["frames"], 20);
    EXPECT_TRUE(bySeconds["seed"].is_number()); // the clock seed is reported too
}

TEST(SimRunnerTest, BadOptionsStopWithOneLineAndStatusTwo) {
    const char* bad[] = {"--frobnicate", "--frames", "--frames -3",    "--fps 0",
                         "--seed x",     "--json=1", "--script-via-ui"};
    for (const char* args : bad) {
        auto run = test::RunSim(args, true);
        EXPECT_EQ(run.exitCode, 2) << args;
        // Exactly one newline: neither a usage text nor a summary may follow the message.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << args << ": " << run.out;
    }
}

TEST(SimRunnerTest, PathsThatCannotServeStopTheRunWithTheirStatus) {
    namespace fs = std::filesystem;
    test::ScratchFolder scratch("sim-paths");
    const fs::path& dir = scratch.Path();
    fs::create_directories(dir / "a-folder");
    std::ofstream(dir / "a-file") << "not a folder";
    // The first two paths are of the wrong kind to read or save to and end with 2. The last two
    // cannot take a picture, one for want of its parent folder, the other because the target is
    // itself a folder, and end with 1.
    const struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"--script " + (dir / "a-folder").string(), 2, "is a folder"},
        {"--save-dir " + (dir / "a-file").string(), 2, "is not a folder"},
        {"--generate-only --map-png " + (dir / "no-such-folder" / "map.png").string(), 1, "map picture"},
        {"--frames 3 --map-png " + (dir / "a-folder").string(), 1, "map picture"},
    };
    for (const auto& c : cases) {
        auto run = test::RunSim("--mode CLASSIC_EASY --seed 1 " + c.args, true);
        EXPECT_EQ(run.exitCode, c.status) << c.args << ": " << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << ": " << run.out;
    }
}

} // namespace
} // namespace sw

namespace sw {
namespace {

// A seed pins the whole map: a change here means the generator, the tuning or the maps changed.
TEST(SimRunnerTest, ASeededMapIsPinned) {
    auto run = test::RunSim("--mode CLASSIC_NORMAL --seed 7 --generate-only --json");
    ASSERT_EQ(run.exitCode, 0);
    auto m = nlohmann::json::parse(run.out)["map"];
    EXPECT_EQ(m["sageTile"], nlohmann::json::parse("[13, 13]"));
    // The counts add up to 4 + 629 + 8 + 4 + 76 + 8 = 729, the 27 x 27 tiles of the map, so a tile
    // that changes its type upsets two of them.
    EXPECT_EQ(m["types"], nlohmann::json::parse(R"({"ALTAR": 4, "EMPTY": 629, "NUTRIENT_AVAILABLE": 8,
        "SEEDER_AVAILABLE": 4, "VOID": 76, "WATER_AVAILABLE": 8})"));
    EXPECT_EQ(m["inRoad"], 263);
    EXPECT_EQ(m["generationAttempts"], 1);
    // And the same seed again gives the same map.
    EXPECT_EQ(nlohmann::json::parse(
                  test::RunSim("--mode CLASSIC_NORMAL --seed 7 --generate-only --json").out)["map"],
              m);
}

} // namespace
} // namespace sw
