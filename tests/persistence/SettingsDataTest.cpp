/*
 * Checks the settings record from its JSON text up to its place in the preferences file. The first
 * tests cover the record alone: member order, defaults, unlocks, percentages, bonuses and
 * achievements. The store tests then feed it damaged text and follow what happens to that text,
 * which is kept aside in a numbered copy before defaults take over, and must not be overwritten
 * when no copy could be made. The last fixture does the same through the preferences of a
 * temporary data folder, where folder and loaded preferences are shared by the process and are put
 * back afterwards.
 */
#include "persistence/SettingsData.h"
#include "core/LevelGameState.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsStore.h"
#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/Prefs.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

// The stored member names in order, written out independently of the record's own table.
std::vector<std::string> ExpectedMemberOrder() {
    std::vector<std::string> names = {"firstPlay", "language", "muteSounds", "muteMusic", "avoidSocials"};
    // Adds the four names of one mode: "easy" gives easyCompleted, easyBestScore, easyBonus1 and
    // easyBonus2.
    auto group = [&](const std::string& p) {
        for (const char* suffix : {"Completed", "BestScore", "Bonus1", "Bonus2"}) {
            names.push_back(p + suffix);
        }
    };
    for (const char* p : {"easy", "normal", "hard"}) {
        group(p);
    }
    // The counters and the interface flag stand between the three classic groups and the twelve
    // others, so the groups cannot be produced by one loop.
    for (const char* n : {"gamesStarted", "gamesWon", "gamesLost", "mobileInterface"}) {
        names.push_back(n);
    }
    for (const char* p :
         {"normalDefend", "hardDefend", "normalAttack", "hardAttack", "normalExploration", "hardExploration",
          "challenge1", "challenge2", "challenge3", "challenge4", "challenge5", "challenge6"}) {
        group(p);
    }
    return names;
}

TEST(SettingsData, StoresEveryMemberInDeclarationOrder) {
    SettingsData s;
    s.language = TextLanguage::KO;
    s.challenge6Bonus2 = true;
    s.hardAttackBestScore = -7;
    s.gamesLost = 12;
    // The ordered variant keeps members as they appear in the text; the plain json type would sort
    // them by name and hide a wrong order.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(s.ToJson());
    std::vector<std::string> names;
    for (auto it = j.begin(); it != j.end(); ++it) {
        names.push_back(it.key());
    }
    EXPECT_EQ(names, ExpectedMemberOrder());
    // 5 single members, 3 classic groups of 4, 4 more single members and 12 groups of 4 make 5 +
    // 12 + 4 + 48 = 69. A member added to the record has to be added to the expected list and to
    // this number.
    ASSERT_EQ(names.size(), 69u);
    // The language is stored as its number and not as its name, so renumbering the enum would
    // change the meaning of texts already saved.
    EXPECT_EQ(j["language"], 5);
    EXPECT_EQ(j["firstPlay"], true);
    EXPECT_EQ(j["hardAttackBestScore"], -7);
    EXPECT_EQ(SettingsData::FromJson(s.ToJson()), s);
    EXPECT_EQ(SettingsStore::SaveSettingsData(s), s.ToJson());
}

TEST(SettingsData, ReadsOntoADefaultRecord) {
    Log::ClearCaptured();
    // No stored text at all is the first start: it gives the defaults without a log line, and no
    // function for keeping text aside is needed.
    SettingsData first = SettingsStore::GetSettingsData(std::nullopt, nullptr);
    EXPECT_EQ(first, SettingsData{});
    EXPECT_TRUE(first.firstPlay);
    EXPECT_TRUE(first.mobileInterface);
    EXPECT_FALSE(first.easyCompleted);
    EXPECT_EQ(first.language, TextLanguage::EN);

    // Members present in the text replace the defaults, and a name the record does not know is
    // passed over.
    SettingsData s = SettingsData::FromJson(
        R"({"firstPlay":false,"easyCompleted":true,"normalBestScore":420,"unknown":3})");
    EXPECT_FALSE(s.firstPlay);
    EXPECT_TRUE(s.easyCompleted);
    EXPECT_EQ(s.normalBestScore, 420);
    EXPECT_TRUE(s.mobileInterface); // missing member, default kept

    // 6 is the last language accepted. A number outside the range falls back to EN quietly, unlike
    // a value of the wrong kind, which is logged as damage in the store tests below.
    EXPECT_EQ(SettingsData::FromJson(R"({"language":6})").language, TextLanguage::FR);
    EXPECT_EQ(SettingsData::FromJson(R"({"language":7})").language, TextLanguage::EN);
    EXPECT_EQ(SettingsData::FromJson(R"({"language":-1})").language, TextLanguage::EN);
    EXPECT_TRUE(Log::Captured().empty());
}

// Tests of SettingsStore that keep unreadable text in a folder. The folder does not exist at the
// start, so keeping the first copy has to create it.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace("settings");
        dir = scratch->Path() / "folder"; // made by the code under test
        Log::ClearCaptured();
    }
    void TearDown() override { scratch.reset(); }
    fs::path dir;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(SettingsStoreTest, UnreadableTextIsKeptAsideBeforeDefaultsTakeOver) {
    // One text for each way of being unreadable: cut short, not an object, a number for a flag, a
    // fraction for a count, 2^32 for a 32-bit count, and a name where the language number belongs.
    const std::string texts[] = {"{\"easyCompleted\":tru",     "[1,2]",
                                 R"({"muteMusic":1})",         R"({"gamesWon":1.5})",
                                 R"({"gamesWon":4294967296})", R"({"language":"EN"})"};
    int n = 0;
    for (const std::string& text : texts) {
        Log::ClearCaptured();
        SettingsData s = SettingsStore::GetSettingsData(text, SettingsStore::KeepAsideInFolder(dir));
        EXPECT_EQ(s, SettingsData{}) << text;
        const auto& lines = Log::Captured();
        // Four lines for each text: three for the error, with the general message first, and a
        // last one saying where the copy was kept.
        ASSERT_EQ(lines.size(), 4u) << text;
        EXPECT_EQ(lines[0].text, "Error loading SettingsData");
        EXPECT_NE(lines[3].text.find("Unreadable SettingsData kept in"), std::string::npos);
        // Copies from earlier rounds stay, so the names count up: the first has no number, the
        // second ends in -2 and the sixth in -6. The increment in the condition is finished before
        // the other branch reads n.
        fs::path copy = dir / (++n == 1 ? "SettingsData.unreadable.json"
                                        : "SettingsData.unreadable-" + std::to_string(n) + ".json");
        std::ifstream in(copy);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, text) << copy;
    }
}

TEST_F(SettingsStoreTest, AFailureToKeepTheTextAsideIsLoggedAndForbidsOverwriting) {
    bool mustNotOverwrite = false;
    // The function that should keep the text throws. The store must catch that, still return
    // defaults, and raise the flag, since the stored text is now the sole copy of the player's
    // settings.
    SettingsData s = SettingsStore::GetSettingsData(
        std::string("garbage"),
        [](const std::string&) -> std::string { throw std::runtime_error("read-only folder"); },
        &mustNotOverwrite);
    EXPECT_EQ(s, SettingsData{});
    EXPECT_EQ(Log::CountContaining("could not be kept aside: read-only folder"), 1);
    EXPECT_TRUE(mustNotOverwrite);
}

TEST_F(SettingsStoreTest, AWrongMemberTakesItsDefaultAndTheRestIsKept) {
    // The wrong members stand between good ones, so the reader has to go on after a bad value
    // instead of stopping there: hardCompleted follows three of them and must still arrive.
    const std::string text = R"({"easyCompleted":true,"muteMusic":1,"normalBestScore":420,)"
                             R"("gamesWon":2000000000,"gamesLost":-1,"hardCompleted":true,"language":"FR"})";
    bool mustNotOverwrite = false;
    SettingsData s =
        SettingsStore::GetSettingsData(text, SettingsStore::KeepAsideInFolder(dir), &mustNotOverwrite);
    EXPECT_TRUE(s.easyCompleted);
    EXPECT_TRUE(s.hardCompleted);
    EXPECT_EQ(s.normalBestScore, 420);
    EXPECT_FALSE(s.muteMusic);
    EXPECT_EQ(s.gamesWon, 0); // one win more would overflow: not a count this game kept
    EXPECT_EQ(s.gamesLost, 0);
    // The language is stored as a number, so the name "FR" is a value of the wrong kind and gives
    // the default, not French.
    EXPECT_EQ(s.language, TextLanguage::EN);
    // The copy was made, so the damaged text may be replaced by the next save.
    EXPECT_FALSE(mustNotOverwrite);
    // Each wrong member is named once, and the text as it was is kept.
    for (const char* name : {"muteMusic", "gamesWon", "gamesLost", "language"}) {
        EXPECT_EQ(Log::CountContaining(std::string("SettingsData.") + name), 1) << name;
    }
    std::ifstream in(dir / "SettingsData.unreadable.json");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), text);
}

TEST(SettingsData, UnlocksFollowThePrerequisiteChain) {
    SettingsData s;
    s.normalCompleted = true;
    // Completing the normal mode opens the two modes that depend on it directly, but nothing
    // further along: the hard defend and normal exploration modes still wait for
    // normalDefendCompleted.
    EXPECT_TRUE(s.GetGameModeData(GameMode::DEFEND_NORMAL).unlocked);
    EXPECT_TRUE(s.GetGameModeData(GameMode::CLASSIC_HARD).unlocked);
    EXPECT_FALSE(s.GetGameModeData(GameMode::DEFEND_HARD).unlocked);
    EXPECT_FALSE(s.GetGameModeData(GameMode::EXPLORATION_NORMAL).unlocked);

    // Each mode with only its prerequisite completed: it opens, and nothing opens without it.
    const std::pair<GameMode, bool SettingsData::*> chain[] = {
        {GameMode::CLASSIC_NORMAL, &SettingsData::easyCompleted},
        {GameMode::CLASSIC_HARD, &SettingsData::normalCompleted},
        {GameMode::DEFEND_NORMAL, &SettingsData::normalCompleted},
        {GameMode::DEFEND_HARD, &SettingsData::normalDefendCompleted},
        {GameMode::EXPLORATION_NORMAL, &SettingsData::normalDefendCompleted},
        {GameMode::EXPLORATION_HARD, &SettingsData::normalExplorationCompleted},
        {GameMode::ATTACK_NORMAL, &SettingsData::normalExplorationCompleted},
        {GameMode::ATTACK_HARD, &SettingsData::normalAttackCompleted},
        {GameMode::CHALLENGE_1, &SettingsData::normalAttackCompleted},
        {GameMode::CHALLENGE_6, &SettingsData::normalAttackCompleted},
    };
    // The locked check on a default record shows that the mode is not simply open from the start;
    // the second record then differs from it in one flag.
    for (const auto& [mode, prerequisite] : chain) {
        SettingsData none;
        EXPECT_FALSE(none.GetGameModeData(mode).unlocked) << GameModeName(mode);
        SettingsData open;
        open.*prerequisite = true;
        EXPECT_TRUE(open.GetGameModeData(mode).unlocked) << GameModeName(mode);
    }
    EXPECT_TRUE(SettingsData{}.GetGameModeData(GameMode::CLASSIC_EASY).unlocked);

    // A mode that is completed counts as unlocked even though its own prerequisite,
    // normalAttackCompleted, is not set.
    SettingsData completedAlone;
    completedAlone.hardAttackCompleted = true;
    completedAlone.hardAttackBestScore = 910;
    completedAlone.hardAttackBonus2 = true;
    SettingsGameModeData d = completedAlone.GetGameModeData(GameMode::ATTACK_HARD);
    EXPECT_EQ(d, (SettingsGameModeData{true, true, false, true, 910}));
    // Modes run from 0 to 14, so 15 is the first one outside and gives an empty answer.
    EXPECT_EQ(completedAlone.GetGameModeData(static_cast<GameMode>(15)), SettingsGameModeData{});
}

TEST(SettingsData, PercentRoundsHalvesToEven) {
    SettingsData s;
    // A game type's percentage is the share of its completed and bonus flags that are set. The
    // classic type has three modes with three flags, so this is 3 of 9, 33.3, shown as 33.
    s.easyCompleted = s.easyBonus1 = s.normalCompleted = true;
    EXPECT_EQ(s.GetPercent(GameType::CLASSIC), 33);

    bool* classic[] = {&s.easyCompleted, &s.easyBonus1,    &s.easyBonus2, &s.normalCompleted, &s.normalBonus1,
                       &s.normalBonus2,  &s.hardCompleted, &s.hardBonus1, &s.hardBonus2};
    const int expected[] = {0, 11, 22, 33, 44, 56, 67, 78, 89, 100};
    // Sets the first k flags through the pointers and clears the rest, so the record is reused
    // from round to round. 5 of 9 is 55.6 and must give 56, where cutting off the fraction would
    // give 55.
    for (int k = 0; k <= 9; ++k) {
        for (int i = 0; i < 9; ++i) {
            *classic[i] = i < k;
        }
        EXPECT_EQ(s.GetPercent(GameType::CLASSIC), expected[k]) << k << " of 9";
    }
    SettingsData d;
    d.hardDefendBonus1 = true;
    // Two defend modes have six flags: 1 of 6 is 16.7, rounded to 17, and the two completions
    // below make it 3 of 6.
    EXPECT_EQ(d.GetPercent(GameType::DEFEND), 17);
    d.normalDefendCompleted = d.hardDefendCompleted = true;
    EXPECT_EQ(d.GetPercent(GameType::DEFEND), 50);
    EXPECT_EQ(d.GetPercent(GameType::ATTACK), 0);
    SettingsData c;
    c.challenge4Bonus2 = true;
    // Six challenges with three flags make 18, and 1 of 18 is 5.6, rounded to 6.
    EXPECT_EQ(c.GetPercent(GameType::CHALLENGE), 6);
    // Eight more flags bring the total to 9 of 18, spread over several challenges to show that all
    // of them feed one percentage.
    bool* more[] = {&c.challenge1Completed, &c.challenge2Bonus1, &c.challenge3Completed,
                    &c.challenge5Completed, &c.challenge5Bonus1, &c.challenge5Bonus2,
                    &c.challenge6Completed, &c.challenge6Bonus1};
    for (bool* f : more) {
        *f = true;
    }
    EXPECT_EQ(c.GetPercent(GameType::CHALLENGE), 50);
    SettingsData e;
    e.normalExplorationBonus2 = true;
    EXPECT_EQ(e.GetPercent(GameType::EXPLORATION), 17);
    EXPECT_EQ(e.GetPercent(static_cast<GameType>(9)), 0);
}

TEST(SettingsData, FirstCompletionsRaiseTheirUnlockFlagOnce) {
    // Pairs a mode with the flag its first completion raises. The flags live in LevelGameState and
    // not in the settings, so they are not part of the saved record.
    const std::pair<GameMode, bool LevelGameState::*> raises[] = {
        {GameMode::CLASSIC_EASY, &LevelGameState::unlockWarriorMode},
        {GameMode::CLASSIC_NORMAL, &LevelGameState::unlockDefenseMode},
        {GameMode::DEFEND_NORMAL, &LevelGameState::unlockExplorationMode},
        {GameMode::EXPLORATION_NORMAL, &LevelGameState::unlockAttackMode},
        {GameMode::ATTACK_NORMAL, &LevelGameState::unlockChallengeMode},
    };
    for (const auto& [mode, flag] : raises) {
        SettingsData s;
        LevelGameState state;
        s.ChangeCompleted(mode, state);
        EXPECT_TRUE(state.*flag) << GameModeName(mode);
        EXPECT_TRUE(s.GetGameModeData(mode).completed);
        state.*flag = false; // the menu consumed it
        // The record already has this mode as completed, so the second call must leave the lowered
        // flag alone; otherwise the player would be told of the same unlock again.
        s.ChangeCompleted(mode, state);
        EXPECT_FALSE(state.*flag) << GameModeName(mode) << " raised twice";
    }
    // Modes that raise no flag: two real ones, whose completion is still recorded, and 15, which
    // is out of range. All five flags are compared with an untouched state.
    SettingsData s;
    LevelGameState state;
    LevelGameState untouched;
    s.ChangeCompleted(GameMode::CLASSIC_HARD, state);
    s.ChangeCompleted(GameMode::CHALLENGE_3, state);
    s.ChangeCompleted(static_cast<GameMode>(15), state);
    EXPECT_TRUE(s.hardCompleted && s.challenge3Completed);
    for (auto flag : {&LevelGameState::unlockWarriorMode, &LevelGameState::unlockDefenseMode,
                      &LevelGameState::unlockExplorationMode, &LevelGameState::unlockAttackMode,
                      &LevelGameState::unlockChallengeMode}) {
        EXPECT_EQ(state.*flag, untouched.*flag);
    }
}

TEST(SettingsData, BonusesScoresAndAchievements) {
    SettingsData s;
    s.ChangeHighscore(GameMode::DEFEND_HARD, 800);
    s.ChangeHighscore(GameMode::DEFEND_HARD, 300); // the caller compares; a lower score overwrites
    EXPECT_EQ(s.hardDefendBestScore, 300);
    s.ChangeBonus1(GameMode::EXPLORATION_HARD);
    s.ChangeBonus2(GameMode::CHALLENGE_2);
    EXPECT_TRUE(s.hardExplorationBonus1);
    EXPECT_TRUE(s.challenge2Bonus2);
    SettingsData before = s;
    s.ChangeBonus1(static_cast<GameMode>(-1));
    s.ChangeBonus2(static_cast<GameMode>(15));
    s.ChangeHighscore(static_cast<GameMode>(15), 5);
    EXPECT_EQ(s, before); // out-of-range modes change nothing

    // Achievement n = 3 x mode + k: 14 is DEFEND_HARD's time bonus, 30 CHALLENGE_2's completion.
    SettingsData a;
    // 14 = 3 * 4 + 2, so mode 4 and its second bonus. A remainder of 0 means the completion and 1
    // the first bonus.
    EXPECT_FALSE(a.IsAchievementCompleted(14));
    a.SetAchievementCompleted(14);
    EXPECT_TRUE(a.hardDefendBonus2);
    a.SetAchievementCompleted(30);
    EXPECT_TRUE(a.challenge2Completed);
    a.SetAchievementCompleted(0);
    EXPECT_TRUE(a.easyCompleted);
    // 44 = 3 * 14 + 2 is the last valid number, the second bonus of the last mode.
    a.SetAchievementCompleted(44);
    EXPECT_TRUE(a.challenge6Bonus2);
    a.normalBonus1 = true;
    // 4 = 3 * 1 + 1, the first bonus of mode 1, set directly on the record to check the reading
    // side without the setter.
    EXPECT_TRUE(a.IsAchievementCompleted(4));
    EXPECT_FALSE(a.IsAchievementCompleted(45));
    // Integer division rounds towards zero, so -1 / 3 is 0: a negative number has to be turned
    // away before it is split, or it would pass for the first mode.
    EXPECT_FALSE(a.IsAchievementCompleted(-1));
    SettingsData b = a;
    a.SetAchievementCompleted(45);
    a.SetAchievementCompleted(-1);
    EXPECT_EQ(a, b);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

namespace fs = std::filesystem;

// The settings record as the game loads it: from the preferences file of the data folder.
class SettingsInPrefsTest : public ::testing::Test {
protected:
    // The data folder is a setting of the whole process. Its old value is remembered before it is
    // changed, so that TearDown can put it back.
    void SetUp() override {
        previous = Application::DataFolder();
        scratch.emplace("settings-prefs");
        dir = scratch->Path();
        Application::SetDataFolder(dir.string());
        Log::ClearCaptured();
    }
    void TearDown() override {
        // The folder is set back before the reload, so the preferences held in memory come from
        // the previous folder again and not from the scratch one, which is removed last.
        Application::SetDataFolder(previous);
        Prefs::Reload();
        scratch.reset();
    }
    // Writes the file directly, past the Prefs interface, so a test can store text that Prefs
    // itself would not produce. The temporary stream closes at the end of its statement, so the
    // text is on disk before the reload reads it.
    void WritePrefs(const std::string& text) {
        std::ofstream(dir / Prefs::kFileName, std::ios::binary) << text;
        Prefs::Reload();
    }
    // A file that does not exist reads as an empty string, so a missing copy shows up as a failed
    // comparison.
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string previous;
    fs::path dir;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(SettingsInPrefsTest, ARecordStoredAsAnotherKindOfValueIsReadOrKeptAsItsText) {
    // Stored as an object rather than as its text, the record still reads.
    WritePrefs(R"({"SettingsData": {"easyCompleted": true}})");
    EXPECT_TRUE(SaveData::GetSettingsData().easyCompleted);
    EXPECT_FALSE(fs::exists(dir / "SettingsData.unreadable.json"));
    // The kept text is the value written compactly, which is why the space in the array is gone
    // from the expected copy.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"SettingsData": 5})", "5"},
        {R"({"SettingsData": [true, 1]})", "[true,1]"},
    };
    for (const auto& [prefs, kept] : cases) {
        SCOPED_TRACE(prefs);
        // Without this the second case would find the plain name taken and its copy would get a
        // number.
        fs::remove(dir / "SettingsData.unreadable.json");
        WritePrefs(prefs);
        EXPECT_EQ(SaveData::GetSettingsData(), SettingsData{});
        EXPECT_EQ(Read(dir / "SettingsData.unreadable.json"), kept);
    }
}

TEST_F(SettingsInPrefsTest, UnreadableSettingsThatCannotBeKeptAsideAreNeverWrittenOver) {
    // Takes every name a copy could be given, from 1 to the limit, so keeping the text aside has
    // to fail.
    for (int n = 1; n <= Files::kMaxAsideCopies; ++n) {
        std::ofstream(dir / Files::NumberedName("SettingsData.unreadable", ".json", n)) << "older";
    }
    // The record is stored here as text inside the JSON, hence the escaped quotes. The preferences
    // file itself is valid; the text inside it is cut short.
    const std::string prefs = R"({"SettingsData": "{\"easyCompleted\": tru"})";
    WritePrefs(prefs);
    SettingsData s = SaveData::GetSettingsData();
    s.muteMusic = true;
    // Loading noted that the stored text has no copy, so this save must leave the file alone even
    // though the record has changed. The comparison below is with the whole file, byte for byte.
    SaveData::SaveSettingsData(s);
    EXPECT_EQ(Read(dir / Prefs::kFileName), prefs);
}

} // namespace
} // namespace sw
