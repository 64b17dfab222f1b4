/*
 * Checks how ConfigTexts loads translated texts from JSON and what it says when it refuses them.
 * The fixture goes from keys to values to files: a complete map of key to JSON value is made, a
 * test may change some entries, the map is written out as one JSON document, and the loader reads
 * it from memory. Successful loads are checked through the lookups, refused ones through the
 * message of the ContentError. Only the last test goes to the disk, for a folder that must not
 * exist.
 */
#include "text/ConfigTexts.h"
#include "platform/system/JsonReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace sw {
namespace {

// A complete set of texts in memory, every language filled with its code and the key.
class ConfigTextsTest : public ::testing::Test {
protected:
    // Each language's text differs, so a lookup that mixes up languages or keys shows at once: for
    // Score, ja holds "ja Score". Nothing is escaped, so key and extra must be free of quotes and
    // backslashes.
    static std::string Text(const std::string& key, const std::string& extra = "") {
        std::string out = "{";
        const char* codes[] = {"en", "es", "ch", "ja", "ru", "ko", "fr"};
        for (const char* c : codes) {
            out += std::string("\"") + c + "\": \"" + c + " " + key + extra + "\",";
        }
        // Every entry ends in a comma, and the last one is overwritten by the closing brace, since
        // JSON allows no trailing comma.
        out.back() = '}';
        return out;
    }

    // Every text the game needs, in one file.
    static std::map<std::string, std::string> Complete() {
        std::map<std::string, std::string> texts;
        // The keys come from a default-built ConfigTexts, so a text added to the game joins the
        // set without a change here.
        for (const auto& [key, unused] : ConfigTexts().All()) {
            (void)unused;
            // These texts get the mark $1 in all seven languages alike, so their placeholders
            // agree and the set loads.
            bool bonus = key.find("objectiveBonus2") != std::string::npos;
            texts[key] = Text(key, bonus ? " $1" : "");
        }
        return texts;
    }

    // Writes the map as one JSON object. The map must hold at least one text: with none, the
    // closing brace would overwrite the opening one.
    static std::string File(const std::map<std::string, std::string>& texts) {
        // Group "a.b" keys under "a", as the authored files do.
        std::map<std::string, std::string> groups;
        std::string out = "{";
        for (const auto& [key, value] : texts) {
            size_t dot = key.find('.');
            if (dot == std::string::npos) {
                out += "\"" + key + "\": " + value + ",";
            } else {
                // The key is cut at its first dot: "seederTexts.title" adds a "title" entry to the
                // body of "seederTexts". Bodies are collected first because a group has to appear
                // as a single object.
                groups[key.substr(0, dot)] += "\"" + key.substr(dot + 1) + "\": " + value + ",";
            }
        }
        for (auto& [group, body] : groups) {
            // The body's last comma becomes the group's own closing brace; the comma added after
            // it is either the separator or the one replaced at the very end.
            body.back() = '}';
            out += "\"" + group + "\": {" + body + ",";
        }
        out.back() = '}';
        return out;
    }

    // Gives the loader's message, or "(loaded)" when it accepts the files, so both outcomes can be
    // compared as strings. Any other exception passes through and fails the test.
    static std::string ErrorOf(const std::vector<std::pair<std::string, std::string>>& files) {
        try {
            ConfigTexts::FromFiles(files, "text");
        } catch (const ContentError& e) {
            return e.what();
        }
        return "(loaded)";
    }
};

TEST_F(ConfigTextsTest, ACompleteSetLoadsAndEveryLookupFindsItsText) {
    ConfigTexts c = ConfigTexts::FromFiles({{"all.json", File(Complete())}}, "text");
    EXPECT_EQ(c.Score.ja, "ja Score");
    EXPECT_EQ(c.Get(TextKey::FirstMenu_Continue).ru, "ru FirstMenu_Continue");
    EXPECT_EQ(c.Get(TextKey::Tutorial_Challenge).fr, "fr Tutorial_Challenge");
    EXPECT_EQ(c.GetModeName(GameMode::CHALLENGE_4).en, "en ModeName_Challenge4");
    EXPECT_EQ(c.GetGameTypeName(GameType::EXPLORATION).ko, "ko GameType_Exploration");

    struct TileCase {
        TileType type;
        const char* name;
    };
    for (TileCase t : {TileCase{TileType::SEEDER, "seederTexts"},
                       {TileType::WATER_EXTRACTOR, "waterExtractorTexts"},
                       {TileType::NUTRIENT_EXTRACTOR, "nutrientsExtractorTexts"},
                       {TileType::PROTECTOR, "protectorTexts"},
                       {TileType::BARRACKS, "barracksTexts"},
                       {TileType::ROOTS, "rootsTexts"}}) {
        const TileTexts* texts = c.GetTileText(t.type);
        ASSERT_NE(texts, nullptr) << t.name;
        EXPECT_EQ(texts->title.en, std::string("en ") + t.name + ".title");
        EXPECT_EQ(texts->requirements.es, std::string("es ") + t.name + ".requirements");
    }
    // Tile types without texts give a null pointer, as does a number cast to the type, so callers
    // have to check before reading.
    for (TileType t : {TileType::SAGE, TileType::ALTAR, TileType::EMPTY, TileType::PURIFY,
                       TileType::DARK_SAGE, TileType::SEEDER_AVAILABLE, static_cast<TileType>(40)}) {
        EXPECT_EQ(c.GetTileText(t), nullptr) << TileTypeName(t);
    }

    // Listed in the order of the GameMode values, because the loop below uses the mode's number as
    // the index. A new mode needs its name at the same place, or the loop reads past the end.
    const char* modeNames[] = {"classicEasyTexts",  "classicNormalTexts",     "classicHardTexts",
                               "defendNormalTexts", "defendHardTexts",        "attackNormalTexts",
                               "attackHardTexts",   "explorationNormalTexts", "explorationHardTexts",
                               "challenge1Texts",   "challenge2Texts",        "challenge3Texts",
                               "challenge4Texts",   "challenge5Texts",        "challenge6Texts"};
    for (int m = 0; m < kGameModeCount; ++m) {
        const ModeTexts* texts = c.GetModeText(static_cast<GameMode>(m));
        ASSERT_NE(texts, nullptr) << m;
        EXPECT_EQ(texts->victory.en, std::string("en ") + modeNames[m] + ".victory");
        EXPECT_EQ(texts->objectiveBonus2.ch, std::string("ch ") + modeNames[m] + ".objectiveBonus2 $1");
    }
    // Both sides of the valid range are tried: 15 is one past the last name above, -1 is below the
    // first.
    EXPECT_EQ(c.GetModeText(static_cast<GameMode>(15)), nullptr);
    EXPECT_EQ(c.GetModeText(static_cast<GameMode>(-1)), nullptr);
}

TEST_F(ConfigTextsTest, TextsMaySpreadOverFilesButEachIsGivenOnce) {
    auto texts = Complete();
    std::map<std::string, std::string> first, second;
    // Capitals sort before small letters, so FirstMenu_Continue goes to a.json, while Title_Name
    // and seederTexts.title go to b.json. Neither file is complete alone.
    for (const auto& [key, value] : texts) {
        (key < "M" ? first : second)[key] = value;
    }
    ConfigTexts c = ConfigTexts::FromFiles({{"a.json", File(first)}, {"b.json", File(second)}}, "text");
    EXPECT_EQ(c.Get(TextKey::Title_Name).en, "en Title_Name");
    // The message blames the later file and names the earlier one, even though the repeated text
    // is the same.
    EXPECT_EQ(ErrorOf({{"a.json", File(texts)}, {"b.json", File({{"Score", Text("Score")}})}}),
              "b.json: field Score: already given in a.json");
}

TEST_F(ConfigTextsTest, BrokenTextsAreRefusedWithTheFileAndTheField) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> change; // key -> new value ("" removes it)
        const char* error;
    };
    const std::string noKorean = R"({"en":"a","es":"a","ch":"a","ja":"a","ru":"a","fr":"a"})";
    const std::string german = R"({"en":"a","es":"a","ch":"a","ja":"a","ru":"a","ko":"a","fr":"a","de":"a"})";
    const std::string number = R"({"en":"a","es":"a","ch":"a","ja":"a","ru":5,"ko":"a","fr":"a"})";
    const std::string noted =
        R"({"en":"a","es":"a","ch":"a","ja":"a","ru":"a","ko":"a","fr":"a","note":"x"})";
    // Only ru lacks the mark, so the error has to point at that language.
    const std::string lostMark =
        R"({"en":"In $1 min","es":"En $1 min","ch":"$1 分钟","ja":"$1 分","ru":"За мин.","ko":"$1분","fr":"En $1 min"})";
    const std::string extraMark = R"({"en":"Score","es":"$1","ch":"a","ja":"a","ru":"a","ko":"a","fr":"a"})";
    // Empty translations are accepted although en has a mark they lack.
    const std::string untranslated = R"({"en":"In $1 min","es":"","ch":"","ja":"","ru":"","ko":"","fr":""})";
    // Each error is the beginning of the expected message. A text that is absent altogether is
    // reported under "text", the name given to the whole set, since no single file can be blamed.
    const Case cases[] = {
        {"a language missing", {{"Score", noKorean}}, "all.json: field Score.ko: missing"},
        {"an unknown language", {{"Score", german}}, "all.json: field Score.de: not a language"},
        {"not a string", {{"Score", number}}, "all.json: field Score.ru: expected a string"},
        {"a placeholder lost",
         {{"challenge3Texts.objectiveBonus2", lostMark}},
         "all.json: field challenge3Texts.objectiveBonus2.ru: its placeholders"},
        {"a placeholder added", {{"Score", extraMark}}, "all.json: field Score.es: its placeholders"},
        {"a misspelt key",
         {{"FirstMenu_Contineu", Text("x")}},
         "all.json: field FirstMenu_Contineu: not a text the game knows"},
        {"a misspelt part",
         {{"seederTexts.titel", Text("x")}},
         "all.json: field seederTexts.titel: not a text the game knows"},
        {"a text the game needs", {{"Pause_SaveQuit", ""}}, "text: field Pause_SaveQuit: missing"},
        {"a part the game needs",
         {{"rootsTexts.requirements", ""}},
         "text: field rootsTexts.requirements: missing"},
        {"a plain string", {{"Score", "\"Score\""}}, "all.json: field Score: expected a text"},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh complete set with one entry changed, so the error has a
        // single cause. A misspelt key is added beside the correct one, which keeps "missing" from
        // being reported instead.
        auto texts = Complete();
        for (const auto& [key, value] : c.change) {
            if (value.empty()) {
                texts.erase(key);
            } else {
                texts[key] = value;
            }
        }
        std::string error = ErrorOf({{"all.json", File(texts)}});
        // rfind from position 0 matches only at the start, so the wording after the expected part
        // may vary.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    }
    // A note for translators is allowed; a text not translated yet loads (the content test
    // finds it), and so does its missing placeholder.
    auto texts = Complete();
    texts["Score"] = noted;
    texts["classicEasyTexts.objectiveBonus2"] = untranslated;
    EXPECT_EQ(ErrorOf({{"all.json", File(texts)}}), "(loaded)");
    // Only the start is compared here, leaving the rest of the message open.
    EXPECT_EQ(ErrorOf({{"bad.json", "{\"Score\": "}}).rfind("bad.json: not valid JSON", 0), 0u);
    EXPECT_EQ(ErrorOf({{"list.json", "[]"}}), "list.json: field (root): expected an object of texts by key");
}

TEST_F(ConfigTextsTest, AMissingFolderIsNamed) {
    try {
        ConfigTexts::Load("/nowhere/text");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), "/nowhere/text: folder not found");
    }
}

} // namespace
} // namespace sw
