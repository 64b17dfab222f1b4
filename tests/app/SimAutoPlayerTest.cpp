#include "support/RunSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>

namespace sw {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// A range of seeds, each played in a child run: a line per seed in seed order, then the total;
// and the same seeds again give the same lines, whatever runs first.
TEST(SimAutoPlayerTest, ARangeOfSeedsGivesALinePerSeedAndATotalTheSameEachTime) {
    const std::string args = "--mode CLASSIC_NORMAL --ai --seeds 3-5 --play --seconds 300";
    auto first = test::RunSim(args + " --jobs 3");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    auto lines = Lines(first.out);
    ASSERT_EQ(lines.size(), 4u) << first.out;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[static_cast<size_t>(k)].rfind("seed " + std::to_string(3 + k) + ": ", 0), 0u)
            << lines[static_cast<size_t>(k)];
        EXPECT_NE(lines[static_cast<size_t>(k)].find("refused 0"), std::string::npos);
    }
    EXPECT_TRUE(std::regex_search(lines[3], std::regex(R"(^total of 3 seeds: \d+ victories, \d+ defeats)")))
        << lines[3];
    auto again = test::RunSim(args + " --jobs 1");
    EXPECT_EQ(again.out, first.out);

    // The totals as JSON, counted from the same runs.
    auto j = nlohmann::json::parse(test::RunSim(args + " --json").out);
    ASSERT_EQ(j["seeds"].size(), 3u);
    const auto& t = j["total"];
    EXPECT_EQ(t["victories"].get<int>() + t["defeats"].get<int>() + t["unfinished"].get<int>(), 3);
    EXPECT_EQ(t["refused"], 0);
}

// What the summary tells of a level played by the automatic player.
TEST(SimAutoPlayerTest, TheSummaryTellsEachArrivalsLifeTheLargestGroupAndTheTreesLowestHealth) {
    auto run = test::RunSim("--mode CLASSIC_NORMAL --ai --seed 5 --play --seconds 400 --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["ai"]["enabled"]);
    EXPECT_GT(j["ai"]["builds"].get<int>(), 20);
    EXPECT_EQ(j["ai"]["refused"], 0);
    const auto& arrivals = j["arrivals"];
    ASSERT_EQ(arrivals.size(), j["darkBarracksSpawned"].get<size_t>());
    ASSERT_GE(arrivals.size(), 2u);
    for (const auto& a : arrivals) {
        if (!a["destroyedAt"].is_null()) {
            EXPECT_NEAR(a["lasted"].get<double>(), a["destroyedAt"].get<double>() - a["at"].get<double>(),
                        1e-3);
            EXPECT_GT(a["lasted"].get<double>(), 0);
        }
    }
    EXPECT_TRUE(arrivals[0]["destroyedAt"].is_number()) << arrivals.dump();
    EXPECT_GE(j["largestDarkGroup"].get<int>(), 1);
    double sage = j["lowestSageHealth"]["fraction"].get<double>();
    EXPECT_GT(sage, 0);
    EXPECT_LE(sage, 1);
    // Without the automatic player nobody builds.
    auto idle =
        nlohmann::json::parse(test::RunSim("--mode CLASSIC_NORMAL --seed 5 --play --seconds 100 --json").out);
    EXPECT_FALSE(idle.contains("ai"));
    EXPECT_EQ(idle["constructed"]["roots"], 0);
}

TEST(SimAutoPlayerTest, ARangeOfSeedsRefusesWhatWouldMixTheRuns) {
    const char* bad[] = {"--seeds 5-3", "--seeds 7", "--seeds 1-2 --seed 4", "--seeds 1-2 --save-dir /tmp/x",
                         "--seeds 1-2 --map-png m.png", "--jobs 2", "--seeds 1-2 --jobs 0",
                         // a bad script stops every child alike: one line for all
                         "--seeds 1-4 --play --script /nonexistent/actions.txt"};
    for (const char* args : bad) {
        auto run = test::RunSim(args, true);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << args << ": " << run.out;
    }
}

} // namespace
} // namespace sw
