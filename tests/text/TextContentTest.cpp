/*
 * Loads the shipped texts once for the whole suite and checks their content as data: that they are
 * there, and their spacing, placeholders, punctuation and script. Most tests walk texts->All(),
 * which pairs a key with its translation, and read the languages by index or by name. A failed
 * expectation names the key, mostly with the language code, and the walk goes on, so one run lists
 * the faulty texts together.
 */
#include "platform/system/Assets.h"
#include "platform/system/JsonReader.h"
#include "platform/ui/TextRuns.h"
#include "text/ConfigTexts.h"
#include "text/TextLanguageCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sw {
namespace {

// The shipped texts: all of them, in all seven languages, written for their readers.
class TextContentTest : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. A ContentError is kept as a string and texts stays
    // null, so SetUp can report the reason in place of a crash.
    static void SetUpTestSuite() {
        try {
            texts = new ConfigTexts(ConfigTexts::Load(Assets::Path("text")));
        } catch (const ContentError& e) {
            error = e.what();
        }
    }
    // After a failed load texts is null, which delete accepts. The reset leaves no dangling
    // pointer should the suite run again in the same process.
    static void TearDownTestSuite() {
        delete texts;
        texts = nullptr;
    }
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can dereference texts
    // without a check of their own.
    void SetUp() override { ASSERT_NE(texts, nullptr) << error; }

    // Next decodes one code point and moves pos past it, so the loop has no step of its own. One
    // match is enough; an empty string gives false.
    static bool Has(const std::string& s, bool (*test)(uint32_t)) {
        for (size_t pos = 0; pos < s.size();) {
            if (test(TextRuns::Next(s, pos))) {
                return true;
            }
        }
        return false;
    }
    static bool IsCyrillic(uint32_t cp) { return cp >= 0x400 && cp <= 0x4FF; }
    static bool IsHan(uint32_t cp) { return cp >= 0x4E00 && cp <= 0x9FFF; }
    // One range for both syllabaries: Hiragana up to 0x309F, then Katakana, with the long-vowel
    // mark ー at 0x30FC.
    static bool IsKana(uint32_t cp) { return cp >= 0x3040 && cp <= 0x30FF; }
    // Composed syllables only; single jamo lie in other blocks and do not count.
    static bool IsHangulSyllable(uint32_t cp) { return cp >= 0xAC00 && cp <= 0xD7A3; }
    static bool IsCjkOrHangul(uint32_t cp) { return TextRuns::NeedsCjkFace(cp); }

    // Static because gtest builds a new fixture object for each test, while the loaded texts have
    // to outlive them.
    static inline ConfigTexts* texts = nullptr;
    static inline std::string error;
};

TEST_F(TextContentTest, EveryTextIsWrittenInAllSevenLanguages) {
    auto all = texts->All();
    // 14 + 18 + 90 = 122, and the texts named by a TextKey come on top. A fixed text, structure or
    // mode added to the game changes the 122; a new TextKey is counted by itself.
    EXPECT_EQ(all.size(), 122u + kTextKeyCount) << "14 fixed texts, 6 structures x 3, 15 modes x 6";
    for (const auto& [key, t] : all) {
        for (int i = 0; i < kTextLanguageCount; ++i) {
            auto l = static_cast<TextLanguage>(i);
            const std::string& s = t->Get(l);
            std::string where = key + "." + TextLanguageCodes::Code(l);
            EXPECT_FALSE(s.empty()) << where;
            // EXPECT_FALSE reports an empty text but does not stop the test, and front() and
            // back() on an empty string are undefined.
            if (s.empty()) {
                continue;
            }
            EXPECT_NE(s.front(), ' ') << where;
            EXPECT_EQ(s.find("  "), std::string::npos) << where << ": two spaces";
            EXPECT_NE(s.back(), ' ') << where << ": the code glues nothing to a text";
        }
    }
}

TEST_F(TextContentTest, TheNumbersTheCodeFillsInHaveTheirPlace) {
    // The loader already refuses a language whose placeholders differ from the English text.
    for (int m = 0; m < kGameModeCount; ++m) {
        const ModeTexts* mode = texts->GetModeText(static_cast<GameMode>(m));
        // Fatal, unlike the checks around it: the next line dereferences the pointer.
        ASSERT_NE(mode, nullptr);
        EXPECT_NE(mode->objectiveBonus2.en.find("$1"), std::string::npos)
            << GameModeName(static_cast<GameMode>(m));
    }
    EXPECT_NE(texts->TutorialSeeder_Dialog_Message.en.find("$1"), std::string::npos);
    EXPECT_NE(texts->TutorialSeeder_Message.en.find("$1"), std::string::npos);
    EXPECT_NE(texts->Get(TextKey::GameMode_Challenge).en.find("$1"), std::string::npos);
    EXPECT_NE(texts->Get(TextKey::Achievements_Progress).en.find("$2"), std::string::npos);
}

// Each language sets its punctuation its own way: French puts a no-break space before the high
// signs (so a line never starts with "?"), Chinese and Japanese use their full-width signs, and
// the others set the sign against the word.
TEST_F(TextContentTest, EachLanguageSetsItsPunctuationItsOwnWay) {
    // Only the ASCII signs. The full-width ones, such as ： at 0xFF1A, are other code points, so
    // Chinese and Japanese texts that use them pass.
    auto isHighSign = [](uint32_t cp) {
        return cp == ':' || cp == ';' || cp == '!' || cp == '?';
    };
    auto isNoBreakSpace = [](uint32_t cp) {
        return cp == 0xA0 || cp == 0x202F;
    };
    for (const auto& [key, t] : texts->All()) {
        for (int i = 0; i < kTextLanguageCount; ++i) {
            auto l = static_cast<TextLanguage>(i);
            const std::string& s = t->Get(l);
            std::string where = key + "." + TextLanguageCodes::Code(l) + ": \"" + s + "\"";
            // Starts afresh for each text. A sign that opens a text therefore has 0 before it,
            // which fails in French and passes in the languages that set the sign against the
            // word.
            uint32_t previous = 0;
            for (size_t pos = 0; pos < s.size();) {
                uint32_t cp = TextRuns::Next(s, pos);
                if (isHighSign(cp)) {
                    if (l == TextLanguage::CH || l == TextLanguage::JA) {
                        ADD_FAILURE() << where << ": a half-width sign";
                    } else if (l == TextLanguage::FR) {
                        // An ordinary space fails here as well, since a line could break at it.
                        EXPECT_TRUE(isNoBreakSpace(previous)) << where << ": no no-break space before it";
                    } else {
                        EXPECT_FALSE(previous == ' ' || isNoBreakSpace(previous))
                            << where << ": a space before it";
                    }
                }
                // Kept for every code point, signs included: in a French "?!" the second sign
                // follows "?" and not a no-break space, so it fails.
                previous = cp;
            }
        }
    }
}

TEST_F(TextContentTest, EachLanguageIsItsOwnAndNotACopy) {
    // Keys whose text is one name for every reader.
    const std::set<std::string> sameForAll = {
        "Title_Name",        "Language_English", "Language_Spanish", "Language_Chinese",
        "Language_Japanese", "Language_Russian", "Language_Korean",  "Language_French",
    };
    // Words spelt as in English, and words that Chinese and Japanese write alike. Each must
    // still be so: the lists say exactly where a text is shared.
    const std::set<std::string> sameAsEnglish = {
        "es:Common_No",
        "es:GameMode_Normal",
        "es:Victory_TotalScore",
        "es:protectorTexts.title",
        "fr:Score",
        "fr:GameType_Exploration",
        "fr:GameMode_Normal",
        "fr:ModeName_Challenge5",
        "fr:Victory_TotalScore",
        "fr:Leaderboards_Date",
    };
    const std::set<std::string> sameInChineseAndJapanese = {"Resource_Water", "GameType_Exploration",
                                                            "ModeName_Challenge2"};
    for (const auto& [key, t] : texts->All()) {
        if (sameForAll.count(key) != 0) {
            // Index 0 is English itself, the text the others are compared with.
            for (int i = 1; i < kTextLanguageCount; ++i) {
                EXPECT_EQ(t->Get(static_cast<TextLanguage>(i)), t->en) << key;
            }
            // These keys must skip the script checks below: one string cannot hold Chinese
            // characters for the Chinese reader and be free of them for the English one.
            continue;
        }
        for (TextLanguage l : {TextLanguage::ES, TextLanguage::CH, TextLanguage::JA, TextLanguage::RU,
                               TextLanguage::KO, TextLanguage::FR}) {
            std::string code = TextLanguageCodes::Code(l);
            // Entries join code and key, as in "fr:Score", so a word excused in one language is
            // still checked in the others.
            if (sameAsEnglish.count(code + ":" + key) == 0) {
                EXPECT_NE(t->Get(l), t->en) << key << "." << code << " is the English text";
            } else {
                EXPECT_EQ(t->Get(l), t->en) << key << "." << code << ": no longer the English word";
            }
        }
        if (sameInChineseAndJapanese.count(key) == 0) {
            EXPECT_NE(t->ja, t->ch) << key << ": the Japanese text is the Chinese one";
        } else {
            EXPECT_EQ(t->ja, t->ch) << key;
        }
        // One character of the script is enough, so digits, placeholders and Latin names may stand
        // in the same text.
        EXPECT_TRUE(Has(t->ru, IsCyrillic)) << key << ".ru: no Cyrillic";
        EXPECT_TRUE(Has(t->ch, IsHan)) << key << ".ch: no Chinese characters";
        // Either script will do, because many Japanese words are written in kanji alone. That lets
        // a Chinese text through, which the comparison of ja with ch is there to catch.
        EXPECT_TRUE(Has(t->ja, IsHan) || Has(t->ja, IsKana)) << key << ".ja: no Japanese";
        EXPECT_TRUE(Has(t->ko, IsHangulSyllable)) << key << ".ko: no Hangul";
        // The reverse check: a single character that needs a CJK face in one of these four points
        // to a text put in the wrong field.
        for (TextLanguage l : {TextLanguage::EN, TextLanguage::ES, TextLanguage::FR, TextLanguage::RU}) {
            EXPECT_FALSE(Has(t->Get(l), IsCjkOrHangul)) << key << "." << TextLanguageCodes::Code(l);
        }
    }
}

} // namespace
} // namespace sw
