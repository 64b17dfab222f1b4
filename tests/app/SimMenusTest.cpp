#include "support/RunSim.h"
#include "support/ScratchFolder.h"

#include "persistence/SettingsData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace sw {
namespace {

std::string Asset(const std::string& file) {
    return std::string(SAGEWOOD_SOURCE_DIR) + "/assets/scripts/" + file;
}

SettingsData StoredSettings(const std::filesystem::path& folder) {
    std::ifstream in(folder / "prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    auto prefs = nlohmann::json::parse(text.str());
    return SettingsData::FromJson(prefs["SettingsData"].get<std::string>());
}

// The loop around a level through the interface only: from the first menu into CLASSIC_NORMAL,
// won with the shipped plan, the score looked at, and on to the next mode, which the victory
// opened. What the game remembers is read from its data folder afterwards.
TEST(SimMenusTest, FromTheFirstMenuThroughAVictoryToTheNextMode) {
    test::ScratchFolder scratch("menus");
    const std::filesystem::path& folder = scratch.Path();
    // A player who has won the first level: CLASSIC_NORMAL is open.
    std::ofstream(folder / "prefs.json")
        << R"({"SettingsData": "{\"firstPlay\":false,\"easyCompleted\":true}"})";
    auto run = test::RunSim("--mode CLASSIC_NORMAL --seed 7 --seconds 860 --json --save-dir " +
                            folder.string() + " --input " + Asset("classic_normal_menus.txt") + " --script " +
                            Asset("classic_normal_win.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["input"]["refused"].empty()) << j["input"].dump();
    EXPECT_EQ(j["input"]["done"], 11);
    EXPECT_TRUE(j["script"]["refused"].empty()) << j["script"].dump();
    // The next mode is being played.
    EXPECT_EQ(j["mode"], "DEFEND_NORMAL");
    EXPECT_EQ(j["gameStarted"], true);

    SettingsData s = StoredSettings(folder);
    EXPECT_TRUE(s.normalCompleted);
    // Won inside the 20 bonus minutes with all four altars standing: more than the base score and
    // the altars' bonus of the shipped tuning, 1000 + 4 x 200.
    EXPECT_GT(s.normalBestScore, 1800);
    EXPECT_LT(s.normalBestScore, 1000 + 1200 + 800);
    EXPECT_TRUE(s.normalBonus1);
    EXPECT_TRUE(s.normalBonus2);
    EXPECT_TRUE(s.GetGameModeData(GameMode::DEFEND_NORMAL).unlocked);
    EXPECT_EQ(s.gamesWon, 1);
    EXPECT_EQ(s.gamesLost, 0);
    EXPECT_EQ(s.gamesStarted, 2);
}

// A first start on an empty data folder, on a French system: the menu speaks French, the first
// level is chosen and won through the interface, and the mode it opened is played next. A later
// start continues that level from the first menu.
TEST(SimMenusTest, AFirstStartWinsTheFirstLevelAndALaterOneContinuesTheNext) {
    test::ScratchFolder scratch("first");
    const std::filesystem::path& folder = scratch.Path();
    auto run =
        test::RunSim("--seed 1 --seconds 622 --json --save-dir " + folder.string() + " --input " +
                         Asset("classic_easy_menus.txt") + " --script " + Asset("classic_easy_win.txt"),
                     false, "env LC_ALL=fr_FR.UTF-8");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["input"]["refused"].empty()) << j["input"].dump();
    EXPECT_EQ(j["input"]["done"], 12);
    EXPECT_TRUE(j["script"]["refused"].empty()) << j["script"].dump();
    EXPECT_EQ(j["mode"], "CLASSIC_NORMAL");
    ASSERT_EQ(j["gameStarted"], true);
    EXPECT_EQ(j["saved"], true);
    SettingsData s = StoredSettings(folder);
    EXPECT_EQ(s.language, TextLanguage::FR);
    EXPECT_FALSE(s.firstPlay);
    EXPECT_TRUE(s.easyCompleted);
    EXPECT_GT(s.easyBestScore, 0);
    EXPECT_TRUE(s.GetGameModeData(GameMode::CLASSIC_NORMAL).unlocked);
    EXPECT_EQ(s.gamesWon, 1);
    EXPECT_EQ(s.gamesLost, 0);
    EXPECT_EQ(s.gamesStarted, 2);
    float played = j["gameTime"].get<float>();

    // The program starts again on the same folder: Continue, 9 s in, resumes the saved level. A
    // new one could not have run more than the 11 s left of this run.
    auto again = test::RunSim("--seconds 20 --json --save-dir " + folder.string() + " --input " +
                              Asset("continue_saved.txt"));
    ASSERT_EQ(again.exitCode, 0) << again.out;
    auto k = nlohmann::json::parse(again.out);
    EXPECT_TRUE(k["input"]["refused"].empty()) << k["input"].dump();
    EXPECT_EQ(k["mode"], "CLASSIC_NORMAL");
    EXPECT_EQ(k["gameStarted"], true);
    EXPECT_GT(k["gameTime"].get<float>(), 20.f);
    EXPECT_LT(k["gameTime"].get<float>(), played + 11.f);
    // Continuing starts no new game.
    EXPECT_EQ(StoredSettings(folder).gamesStarted, 2);
}

// A phone held upright, by finger: every screen on the way is reached and takes its taps, from the
// first menu into play and back, and on through the settings, the controls and the languages.
TEST(SimMenusTest, OnAPhoneTheMenusTakeFingers) {
    auto folder = std::filesystem::temp_directory_path() / ("sagewood-phone-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto run = test::RunSim("--seed 1 --touch --screen 390x844 --seconds 32 --json --save-dir " +
                            folder.string() + " --input " + Asset("phone_menus.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["input"]["refused"].empty()) << j["input"].dump();
    EXPECT_EQ(j["input"]["done"], 14);
    // The level started, then left paused under the menu, where the settings were changed.
    EXPECT_EQ(j["mode"], "CLASSIC_EASY");
    EXPECT_EQ(j["gameStarted"], true);
    EXPECT_EQ(j["ui"], nlohmann::json::array({"MainMenuPanel"}));
    SettingsData s = StoredSettings(folder);
    EXPECT_FALSE(s.mobileInterface);
    EXPECT_EQ(s.language, TextLanguage::JA);
    EXPECT_EQ(s.gamesStarted, 1);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace sw
