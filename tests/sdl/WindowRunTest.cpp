// The window plays a level exactly as the headless runner does: the same summary for the same
// arguments, the same answers to the same input.
#include "platform/draw/PixelImage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace sw {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    // What the program wrote to stderr, without `withStderr` (for a failure's message).
    std::string log;
};

// Runs a command; stderr joins the output with `withStderr`.
Outcome Execute(const std::string& command, bool withStderr = false) {
    Outcome r;
    std::string logPath;
    if (!withStderr) {
        char name[] = "/tmp/sagewood-window-log-XXXXXX";
        int fd = mkstemp(name);
        if (fd >= 0) {
            close(fd);
            logPath = name;
        }
    }
    std::string redirect = withStderr ? " 2>&1" : logPath.empty() ? " 2>/dev/null" : " 2>" + logPath;
    FILE* p = popen((command + redirect).c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) {
        r.out.append(buf, n);
    }
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!logPath.empty()) {
        std::ifstream in(logPath);
        r.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::filesystem::remove(logPath);
    }
    return r;
}

std::string Source(const std::string& path) {
    return std::string(SAGEWOOD_SOURCE_DIR) + "/" + path;
}

std::string Temp(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("sagewood-window-" + std::to_string(::getpid()) + name))
        .string();
}

// What may differ between two runs of the same level: how long they took, and how many sound
// effects found a free channel (the window's mixer plays on the wall clock, the runner's silent
// one on the virtual clock).
nlohmann::json Comparable(const std::string& out) {
    nlohmann::json j = nlohmann::json::parse(out);
    j.erase("realSeconds");
    if (j.contains("sounds")) {
        j["sounds"].erase("effectsStarted");
    }
    return j;
}

TEST(WindowRunTest, AScriptedLevelInTheWindowEndsAsInTheRunnerAndShowsItsMoment) {
    std::string shot = Temp("a.png");
    std::string args = "--mode DEFEND_NORMAL --seed 1 --play --script " +
                       Source("assets/scripts/defend_normal_win.txt") + " --seconds 600 --json";
    Outcome window = Execute(std::string(SAGEWOOD_GAME_PATH) + " " + args +
                             " --virtual-clock --windowed 1920x1080" + " --screenshot-at 200 " + shot);
    Outcome runner = Execute(std::string(SAGEWOOD_SIM_PATH) + " " + args + " --screen 1920x1080");
    // A difference seen once under heavy load is not understood yet: a failure shows both logs.
    ASSERT_EQ(window.exitCode, 0) << window.out << window.log;
    ASSERT_EQ(runner.exitCode, 0) << runner.out << runner.log;
    nlohmann::json w = Comparable(window.out);
    nlohmann::json r = Comparable(runner.out);
    EXPECT_EQ(w["outcome"], "victory");
    EXPECT_EQ(w["constructed"], r["constructed"]);
    EXPECT_EQ(w, r) << "the window:\n"
                    << w.dump(1) << "\nthe runner:\n"
                    << r.dump(1) << "\nthe window's log:\n"
                    << window.log << "\nthe runner's log:\n"
                    << runner.log;
    PixelImage img = PixelImage::LoadPng(shot);
    EXPECT_EQ(img.Width(), 1920);
    EXPECT_EQ(img.Height(), 1080);
    std::filesystem::remove(shot);
}

TEST(WindowRunTest, GesturesMoveTheCameraInTheWindowAsInTheRunner) {
    std::string input = Temp("gestures.txt");
    std::ofstream(input) << "at 6.5 tap-ui IntroButton\n"
                            "at 8 tap-tile 13 13\n"
                            "at 9 drag 960 540 660 540 0.5\n"
                            "at 11 wheel -1\n"
                            "at 12 pinch 960 540 200 400 0.5\n";
    for (const char* source : {" --touch", ""}) {
        SCOPED_TRACE(*source ? "touch" : "mouse");
        std::string args = std::string("--mode CLASSIC_NORMAL --seed 7 --play --seconds 10 --json --input ") +
                           input + source;
        Outcome window =
            Execute(std::string(SAGEWOOD_GAME_PATH) + " " + args + " --virtual-clock --windowed 1920x1080");
        Outcome runner = Execute(std::string(SAGEWOOD_SIM_PATH) + " " + args);
        ASSERT_EQ(window.exitCode, 0) << window.out;
        ASSERT_EQ(runner.exitCode, 0) << runner.out;
        nlohmann::json w = Comparable(window.out);
        nlohmann::json r = Comparable(runner.out);
        EXPECT_EQ(w["input"]["done"], 5) << w["input"].dump();
        EXPECT_EQ(w["camera"]["lastPressedTile"], nlohmann::json::array({13, 13}));
        EXPECT_NE(w["camera"]["position"], nlohmann::json::array({13.5, 6.75})) << "the drag moved the view";
        EXPECT_EQ(w["camera"], r["camera"]);
        EXPECT_EQ(w, r);
    }
    std::filesystem::remove(input);
}

// A moment while the game is paused, caught on --input's clock: the game clock stands still under
// the pause panel, so a shot on it would wait for the resumed level.
TEST(WindowRunTest, AScreenshotOnTheInputClockCatchesAPausedMoment) {
    std::string input = Temp("pause.txt");
    std::ofstream(input)
        << "at 6.5 tap-ui IntroButton\nat 8 tap-ui PauseButton\nat 11 tap-ui ContinueButton\n";
    std::string paused = Temp("paused.png"), last = Temp("last.png");
    Outcome window = Execute(std::string(SAGEWOOD_GAME_PATH) +
                             " --mode CLASSIC_NORMAL --seed 7 --play --frames 400 --json --virtual-clock"
                             " --windowed 640x360 --input " +
                             input + " --screenshot-at-input 10 " + paused + " --screenshot " + last);
    ASSERT_EQ(window.exitCode, 0) << window.out;
    EXPECT_EQ(nlohmann::json::parse(window.out)["input"]["done"], 3) << window.out;
    PixelImage a = PixelImage::LoadPng(paused), b = PixelImage::LoadPng(last);
    ASSERT_EQ(a.Width(), 640);
    ASSERT_EQ(b.Width(), 640);
    // The pause panel covers the map in one and not in the other.
    int differ = 0;
    for (int y = 0; y < 360; y += 4) {
        for (int x = 0; x < 640; x += 4) {
            Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            differ += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.1f;
        }
    }
    EXPECT_GT(differ, 160 * 90 / 4);
    for (const std::string& f : {input, paused, last}) {
        std::filesystem::remove(f);
    }
}

// The first classic level played to its end through the window's interface: the plan's builds as
// drags and taps on the window's own input path, as in the runner.
TEST(WindowRunTest, TheFirstClassicLevelIsWonThroughTheWindowsInterface) {
    for (const char* source : {"", " --touch"}) {
        SCOPED_TRACE(*source ? "touch" : "mouse");
        std::string args = "--mode CLASSIC_NORMAL --seed 7 --play --seconds 1500 --json --script " +
                           Source("assets/scripts/classic_normal_win.txt") + " --script-via-ui" + source;
        Outcome window =
            Execute(std::string(SAGEWOOD_GAME_PATH) + " " + args + " --virtual-clock --windowed 1920x1080");
        Outcome runner = Execute(std::string(SAGEWOOD_SIM_PATH) + " " + args + " --screen 1920x1080");
        ASSERT_EQ(window.exitCode, 0) << window.out;
        ASSERT_EQ(runner.exitCode, 0) << runner.out;
        nlohmann::json w = Comparable(window.out);
        nlohmann::json r = Comparable(runner.out);
        EXPECT_EQ(w["outcome"], "victory");
        EXPECT_TRUE(w["script"]["refused"].empty()) << w["script"].dump(1);
        EXPECT_EQ(w["script"]["done"], w["script"]["actions"]);
        EXPECT_EQ(w["script"]["via"], *source ? "touch" : "mouse");
        EXPECT_EQ(w, r) << "the window:\n" << w.dump(1) << "\nthe runner:\n" << r.dump(1);
    }
}

// A run that ends while the first map is still loading (its seconds pass during the splash) ends
// on the level's first frame: nothing of play shows over the loading screen yet, neither the HUD,
// the build menu nor the save notice, and with no level in play no save failed.
TEST(WindowRunTest, ARunThatEndsWhileTheFirstMapLoadsShowsNothingOfPlay) {
    std::string last = Temp("loading.png");
    Outcome window = Execute(std::string(SAGEWOOD_GAME_PATH) +
                             " --seconds 0.5 --json --virtual-clock --windowed 640x360 --screenshot " + last);
    ASSERT_EQ(window.exitCode, 0) << window.out;
    nlohmann::json j = nlohmann::json::parse(window.out);
    EXPECT_EQ(j["ui"], nlohmann::json::array({"LoadingPanel"})) << window.out;
    EXPECT_EQ(j["gameStarted"], false);
    EXPECT_EQ(j["saved"], false);
    EXPECT_FALSE(j.contains("saveError")) << window.out;
    PixelImage img = PixelImage::LoadPng(last);
    ASSERT_EQ(img.Width(), 640);
    ASSERT_EQ(img.Height(), 360);
    // The loading screen only begins to fade in: the frame is the background all over.
    Color background = img.GetPixel(0, 0);
    int standOut = 0;
    for (int y = 0; y < 360; y += 2) {
        for (int x = 0; x < 640; x += 2) {
            Color p = img.GetPixel(x, y);
            standOut += std::fabs(p.r - background.r) + std::fabs(p.g - background.g) +
                            std::fabs(p.b - background.b) >
                        0.15f;
        }
    }
    EXPECT_EQ(standOut, 0);
    std::filesystem::remove(last);
}

TEST(WindowRunTest, TheHelpNamesTheTestVehiclesOptionsAndABadLineStopsTheWindow) {
    Outcome help = Execute(std::string(SAGEWOOD_GAME_PATH) + " --help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--screenshot-at", "--screenshot-at-input", "--virtual-clock", "--input",
                               "--touch", "--script", "--script-via-ui", "--json"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    std::string input = Temp("bad.txt");
    std::ofstream(input) << "at 1 tap 10 10\nat 2 tap 1300 10\n";
    Outcome bad = Execute(
        std::string(SAGEWOOD_GAME_PATH) + " --mode CLASSIC_NORMAL --play --seconds 1 --input " + input, true);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.out.find("line 2: point (1300, 10) is off the 1280 x 720 screen"), std::string::npos)
        << bad.out;
    std::filesystem::remove(input);
}

} // namespace
} // namespace sw
