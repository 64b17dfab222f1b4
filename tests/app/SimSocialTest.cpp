/*
 * Checks how the answer of a scripted social service, chosen with --social, bears on the start of
 * a level and on what the save folder holds afterwards. Run plays on the fixture's folder and
 * returns the summary, then File and Settings read what was stored. Runs within a test share that
 * folder, so what one stores the next one finds.
 */
#include "support/RunSim.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

class SimSocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace("sim-social");
        dir = scratch->Path();
    }
    void TearDown() override { scratch.reset(); }
    nlohmann::json Run(const std::string& args) {
        auto run =
            test::RunSim("--mode CLASSIC_EASY --seed 3 --save-dir " + dir.string() + " --json " + args);
        EXPECT_EQ(run.exitCode, 0) << args << ": " << run.out;
        // After a failed run the output need not be JSON and parsing it could throw. With an empty
        // object the caller's checks simply fail.
        return run.exitCode == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
    }
    nlohmann::json File(const std::string& name) {
        std::ifstream in(dir / name);
        std::stringstream ss;
        ss << in.rdbuf();
        // A missing file reads as empty text, on which the parser throws, so a test that expects
        // no file asks fs::exists instead.
        return nlohmann::json::parse(ss.str());
    }
    // The settings record as the preferences hold it: JSON text under its key.
    nlohmann::json Settings() {
        return nlohmann::json::parse(File("prefs.json")["SettingsData"].get<std::string>());
    }
    fs::path dir;
    // Optional, so that the folder is made in SetUp and let go in TearDown.
    std::optional<test::ScratchFolder> scratch;
};

// Whatever the scripted service does, the level starts within seconds of the map.
TEST_F(SimSocialTest, EveryScriptedServiceLetsTheLevelStart) {
    struct Case {
        const char* answer;
        bool signedIn;
        bool avoidSocials;
    };
    // Refusing and failing both set avoidSocials. Silence leaves it unset, though the player is
    // not signed in either.
    for (const Case& c : {Case{"accept", true, false}, Case{"refuse", false, true}, Case{"fail", false, true},
                          Case{"silent", false, false}}) {
        SCOPED_TRACE(c.answer);
        // A sign-in is kept between runs, so without a fresh folder the yes of the first case
        // would decide the later ones.
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto j = Run(std::string("--play --seconds 2 --social ") + c.answer);
        EXPECT_EQ(j["gameStarted"], true);
        EXPECT_EQ(j["social"]["signedIn"], c.signedIn);
        EXPECT_EQ(Settings()["avoidSocials"], c.avoidSocials);
        EXPECT_EQ(fs::exists(dir / "social.json"), c.signedIn);
    }
}

TEST_F(SimSocialTest, AYesOnOneRunIsKeptForTheNext) {
    Run("--play --seconds 1 --social accept");
    ASSERT_TRUE(File("social.json")["signedIn"].get<bool>());
    // The next run's answer would be no: it is not asked, it is signed in already.
    auto j = Run("--play --seconds 1 --social refuse");
    EXPECT_EQ(j["social"]["signedIn"], true);
    // A refusal that had been heard would have set this, as the test above shows.
    EXPECT_FALSE(Settings()["avoidSocials"].get<bool>());
}

TEST_F(SimSocialTest, WithoutAServiceNothingIsKept) {
    auto j = Run("--play --seconds 1");
    EXPECT_EQ(j["gameStarted"], true);
    EXPECT_EQ(j["social"]["signedIn"], false);
    EXPECT_FALSE(fs::exists(dir / "social.json"));
}

TEST_F(SimSocialTest, AnUnknownAnswerIsBadInput) {
    // Called directly, since Run expects status 0.
    auto run = test::RunSim("--social maybe", true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("--social"), std::string::npos);
}

} // namespace
} // namespace sw
