#include "support/RunSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace sw {
namespace {

std::string Asset(const std::string& file) {
    return std::string(SAGEWOOD_SOURCE_DIR) + "/assets/scripts/" + file;
}

const char* kFirstLevel = "--mode CLASSIC_EASY --seed 1 --play --seconds 1500 --json --script ";

// The first level is won through its lessons: no structure is opened by hand, every build of the
// script is taken when its time comes, and the dialogs close with Return on a desk and with a tap
// on their button on a touch screen.
TEST(SimTutorialTest, TheFirstLevelIsWonThroughItsLessonsWithTheKeyOrWithTaps) {
    for (const char* input : {"--input " /* desk */, "--touch --input "}) {
        bool touch = std::string(input).find("touch") != std::string::npos;
        SCOPED_TRACE(touch ? "touch" : "desk");
        std::string lessons = Asset(touch ? "classic_easy_lessons_touch.txt" : "classic_easy_lessons.txt");
        auto run = test::RunSim(kFirstLevel + Asset("classic_easy_win.txt") + " " + input + lessons);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["outcome"], "victory") << j["gameTime"];
        EXPECT_TRUE(j["script"]["refused"].empty()) << j["script"].dump();
        EXPECT_EQ(j["script"]["done"], j["script"]["actions"]);
        EXPECT_TRUE(j["input"]["refused"].empty()) << j["input"].dump();
        EXPECT_EQ(j["input"]["done"], 4);
        EXPECT_EQ(j["tutorialStep"], 10) << "the last lesson, the barracks";
        for (const char* opened :
             {"waterExtractor", "nutrientsExtractor", "protector", "seeders", "barracks"}) {
            EXPECT_EQ(j["unlockedStructures"][opened], true) << opened;
        }
    }
}

// Until the introduction is read the map takes no presses: a script's builds are all refused, and
// the first level opens nothing.
TEST(SimTutorialTest, AnUnreadIntroductionHoldsTheMap) {
    auto empty = std::filesystem::temp_directory_path() / ("sagewood-no-input-" + std::to_string(::getpid()));
    std::ofstream(empty) << "# nobody reads the introduction\n";
    auto run = test::RunSim(std::string("--mode CLASSIC_EASY --seed 1 --play --seconds 40 --json --script ") +
                            Asset("classic_easy_win.txt") + " --input " + empty.string());
    std::filesystem::remove(empty);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["tutorialStep"], 0);
    ASSERT_EQ(j["script"]["refused"].size(), 3u) << j["script"].dump();
    for (const auto& r : j["script"]["refused"]) {
        EXPECT_EQ(r["reason"], "the tile takes no presses now (the tutorial shows another)");
    }
    EXPECT_EQ(j["unlockedStructures"]["waterExtractor"], false);
    EXPECT_EQ(j["constructed"]["roots"], 0);
}

// Every arrival is announced, except in a classic level while the lessons have not yet taught the
// protector: there the first arrival is the lesson itself. The automatic player reads the lessons'
// dialogs and plays them to their family's last step.
TEST(SimTutorialTest, ArrivalsAreAnnouncedOnceTheLessonsHavePassedTheProtector) {
    const struct {
        const char* args;
        int silent; // arrivals with no warning
        int lastStep;
    } cases[] = {
        {"--mode CLASSIC_NORMAL --seed 1 --ai", 1, 10},
        {"--mode CLASSIC_HARD --seed 2 --ai-any-mode", 1, 10},
        {"--mode DEFEND_NORMAL --seed 1 --ai-any-mode", 0, 2},
        {"--mode EXPLORATION_NORMAL --seed 1 --ai-any-mode", 0, 1},
    };
    for (const auto& c : cases) {
        auto run = test::RunSim(std::string(c.args) + " --play --seconds 1500 --json");
        ASSERT_EQ(run.exitCode, 0) << c.args;
        auto j = nlohmann::json::parse(run.out);
        ASSERT_GE(j["arrivals"].size(), 4u) << c.args;
        EXPECT_EQ(j["warningsShown"].get<size_t>(), j["arrivals"].size() - static_cast<size_t>(c.silent))
            << c.args;
        EXPECT_EQ(j["tutorialStep"], c.lastStep) << c.args;
    }
}

} // namespace
} // namespace sw
