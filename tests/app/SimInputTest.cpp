#include "support/RunSim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace sw {
namespace {

std::string WriteInput(const std::string& name, const std::string& text) {
    auto path =
        std::filesystem::temp_directory_path() / ("sagewood-input-" + std::to_string(::getpid()) + name);
    std::ofstream(path) << text;
    return path.string();
}

// CLASSIC_NORMAL on seed 7 on a 1920 x 1080 screen: play starts about 5.6 s after the program, in
// the close view over the tree on tile (13, 13) at the screen's centre, 180 pixels to a world unit.
const char* kLevel = "--mode CLASSIC_NORMAL --seed 7 --play --json ";

TEST(SimInputTest, TapsDragsWheelAndPinchReachTheCameraAndTheTilesWithFingersOrTheMouse) {
    std::string input =
        WriteInput("gestures.txt", "at 6.5 tap-ui IntroButton      # the level's introduction read\n"
                                   "at 8 tap-tile 13 13\n"
                                   "at 9 drag 960 540 660 540 0.5   # 300 pixels to the left\n"
                                   "at 11 wheel -1                  # a notch out\n"
                                   "at 12 pinch 960 540 200 400 0.5 # fingers apart: twice as close\n");
    for (const char* source : {"--touch", ""}) {
        SCOPED_TRACE(*source ? "touch" : "mouse");
        auto run = test::RunSim(std::string(kLevel) + "--seconds 10 " + source + " --input " + input);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["input"]["done"], 5) << j["input"].dump();
        const auto& cam = j["camera"];
        EXPECT_EQ(cam["tilePresses"], 1);
        EXPECT_EQ(cam["lastPressedTile"], nlohmann::json::array({13, 13}));
        // The drag moves the view by its travel beyond the 10-pixel tolerance; the map follows.
        EXPECT_NEAR(cam["position"][0].get<double>(), 13.5 + 290.0 / 180.0, 1e-3);
        EXPECT_NEAR(cam["position"][1].get<double>(), 6.75, 1e-3);
        // A notch out adds 0.1; the pinch halves the size.
        EXPECT_NEAR(cam["size"].get<double>(), (3.0 + 0.1) / 2, 1e-3);
    }
    std::filesystem::remove(input);
}

TEST(SimInputTest, ATapOnANamedInterfaceElementPressesIt) {
    // The pause button, 2.4 s into play: the game clock stops there while the frames go on.
    std::string input = WriteInput("pause.txt", "at 6.5 tap-ui IntroButton\nat 8 tap-ui PauseButton\n");
    for (const char* source : {"--touch", ""}) {
        SCOPED_TRACE(*source ? "touch" : "mouse");
        auto run = test::RunSim(std::string(kLevel) + "--frames 400 " + source + " --input " + input);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["input"]["done"], 2) << j["input"].dump();
        EXPECT_LT(j["gameTime"].get<double>(), 3.0);
        EXPECT_NE(j["ui"].dump().find("PausePanel"), std::string::npos) << j["ui"].dump();
    }
    std::filesystem::remove(input);
}

// The far view holds still: a finger opens the build menu on the map's lowest tile, (23, 8), where
// the view cannot lift the ring clear of the lesson's card, and the ring's button still takes its
// tap (the lesson's card goes to the top meanwhile).
TEST(SimInputTest, ARingOnTheLowestTileOfTheFarViewTakesItsTaps) {
    std::string input = WriteInput("far-ring.txt", "at 6.5 tap-ui IntroButton\n"
                                                   "at 8 pinch 960 540 800 100 1   # fingers together: out\n"
                                                   "at 10 pinch 960 540 800 100 1\n"
                                                   "at 12 pinch 960 540 800 100 1\n"
                                                   "at 15 tap-tile 23 8\n"
                                                   "at 16 tap-ui ROOTS\n");
    auto run = test::RunSim(std::string(kLevel) + "--seconds 13 --touch --input " + input);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["input"]["done"], 6) << j["input"].dump();
    EXPECT_TRUE(j["input"]["refused"].empty()) << j["input"].dump();
    EXPECT_EQ(j["camera"]["size"], j["camera"]["zoomFar"]);
    EXPECT_EQ(j["camera"]["lastPressedTile"], nlohmann::json::array({23, 8}));
    std::string ui = j["ui"].dump();
    EXPECT_NE(ui.find("BuildMenu"), std::string::npos) << ui;
    EXPECT_NE(ui.find("DescriptionPanel"), std::string::npos) << "the tap reached the ring's button: " << ui;
    std::filesystem::remove(input);
}

TEST(SimInputTest, EventsComeBeforeTheGameStartsAndTapsOnWhatIsNotThereAreReported) {
    std::string input = WriteInput("early.txt", "at 1 tap-tile 13 13     # the map is not placed yet\n"
                                                "at 3 tap-ui NoSuchPanel\n"
                                                "at 3.5 key SPACE\n"
                                                "at 8 tap-tile 0 0       # a corner, off the close view\n"
                                                "at 60 tap 5 5           # after the run\n");
    auto run = test::RunSim(std::string(kLevel) + "--seconds 5 --input " + input);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto in = nlohmann::json::parse(run.out)["input"];
    EXPECT_EQ(in["done"], 1);
    EXPECT_EQ(in["pending"], 1);
    ASSERT_EQ(in["refused"].size(), 3u) << in.dump();
    EXPECT_EQ(in["refused"][0]["reason"], "the map is not placed yet");
    EXPECT_EQ(in["refused"][1]["reason"], "no interface element 'NoSuchPanel' is on the screen");
    EXPECT_EQ(in["refused"][2]["line"], 4);
    EXPECT_EQ(in["refused"][2]["reason"], "tile (0, 0) is off the screen");
    std::filesystem::remove(input);
}

TEST(SimInputTest, TheVirtualScreenShapesTheFarView) {
    // The map's diamond with its margin is 28.5 x 14.25 world units: twice as wide as high, so the
    // far view fits its width on a wide screen and on a tall one alike.
    struct Case {
        const char* screen;
        double aspect;
    };
    for (Case c : {Case{"1920x1080", 1920.0 / 1080}, Case{"390x844", 390.0 / 844}}) {
        SCOPED_TRACE(c.screen);
        auto run = test::RunSim(
            std::string("--mode CLASSIC_NORMAL --seed 7 --generate-only --json --screen ") + c.screen);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        auto cam = nlohmann::json::parse(run.out)["camera"];
        EXPECT_NEAR(cam["size"].get<double>() * 2 * c.aspect, 28.5, 1e-3);
    }
    EXPECT_EQ(test::RunSim("--screen 12x", true).exitCode, 2);
}

TEST(SimInputTest, ABadLineStopsTheRunBeforeItStartsWithItsNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"at 5 poke 3 3", "unknown event 'poke'"},
        {"at soon tap 3 3", "bad number of seconds 'soon'"},
        {"at -1 tap 3 3", "bad number of seconds '-1'"},
        {"at 5 tap 3", "expected 'tap X Y'"},
        {"at 5 tap 3 three", "bad number 'three'"},
        {"at 5 tap 1920 3", "point (1920, 3) is off the 1920 x 1080 screen"},
        {"at 5 drag 10 10 20 20 0", "a drag takes more than 0 seconds"},
        {"at 5 drag 10 10 20 20", "expected 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"at 5 pinch 960 540 0 100 1", "the fingers' distances must be above 0"},
        {"at 5 pinch 100 540 300 100 1", "point (-50, 540) is off the 1920 x 1080 screen"},
        {"at 5 wheel 0", "bad number of wheel steps '0'"},
        {"at 5 key SPACEBAR", "unknown key 'SPACEBAR'"},
        {"at 5 tap-tile 27 3", "tile (27, 3) is outside the 27 x 27 map"},
        {"at 5 tap-ui", "expected 'tap-ui NAME'"},
        {"tap 3 3", "expected 'at SECONDS EVENT ARGS...'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string input =
            WriteInput("bad.txt", std::string("# two good lines first\nat 1 tap 10 10\n") + c.line + "\n");
        auto run = test::RunSim(std::string(kLevel) + "--seconds 5 --input " + input, true);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find("line 3: " + std::string(c.reason)), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find('{'), std::string::npos) << "no summary: the run never started";
        std::filesystem::remove(input);
    }
    auto folder = test::RunSim("--input " + std::filesystem::temp_directory_path().string(), true);
    EXPECT_EQ(folder.exitCode, 2) << folder.out;
    auto missing = test::RunSim("--input /no/such/input.txt", true);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.out.find("cannot read"), std::string::npos);
}

} // namespace
} // namespace sw
