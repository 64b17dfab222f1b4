/*
 * Checks how text is split into runs by script and font face, and how those runs are laid out into
 * lines. Split() turns UTF-8 text and a language code into byte ranges with a face each; Lay()
 * breaks the text to a width, and Fit() looks for a pixel size whose layout stays within a box.
 * Measurers with fixed widths are used instead of real fonts, so the expected widths can be worked
 * out by counting characters. A width or height of 0 sets no limit.
 */
#include "platform/ui/TextRuns.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// begin and end are byte offsets, with end exclusive, so each piece is cut out without decoding.
std::string Describe(const std::string& text, const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        out +=
            std::string("[") + TextRuns::FaceName(r.face) + ":" + text.substr(r.begin, r.end - r.begin) + "]";
    }
    return out;
}

// Both "zh" and "ch" choose the simplified Chinese face. In "12 种子 x3" the leading digits and
// space wait for the first script, 种子, and join its run; the space after it stays there too, and x
// starts a sans run.
TEST(TextRunsTest, SplitsByScriptAndPicksTheCjkFaceByLanguage) {
    struct Case {
        const char* text;
        const char* language;
        const char* runs;
    };
    const Case cases[] = {
        {"The sage grows", "en", "[sans:The sage grows]"},
        {"Мудрец пускает корни", "ru", "[sans:Мудрец пускает корни]"},
        {"智者伸展它的根须", "zh", "[cjk-sc:智者伸展它的根须]"},
        {"賢者は根を広げる", "ja", "[cjk-jp:賢者は根を広げる]"},
        {"현자가 뿌리를 뻗는다", "ko", "[cjk-kr:현자가 뿌리를 뻗는다]"},
        // The same ideographs take the face of the language shown.
        {"根", "ja", "[cjk-jp:根]"},
        {"根", "ko", "[cjk-kr:根]"},
        {"根", "ch", "[cjk-sc:根]"},
        // Without a CJK language the text itself decides: kana is Japanese, hangul Korean.
        {"根を", "en", "[cjk-jp:根を]"},
        {"뿌리", "fr", "[cjk-kr:뿌리]"},
        // Spaces, digits and punctuation stay with the run before them, or join the first one.
        {"Score: 120 种子", "zh", "[sans:Score: 120 ][cjk-sc:种子]"},
        {"12 种子 x3", "zh", "[cjk-sc:12 种子 ][sans:x3]"},
        {"  ", "en", "[sans:  ]"},
        {"", "en", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(c.text, TextRuns::Split(c.text, c.language)), c.runs) << c.text;
    }
}

// E6 opens a three-byte sequence, but just one more byte follows. Next() gives the replacement
// character and moves on by a single byte, from 2 to 3, and the last run may not end past byte 4.
TEST(TextRunsTest, BrokenUtf8NeverReadsPastTheEnd) {
    std::string broken = "ab\xE6\x99";
    size_t pos = 2;
    EXPECT_EQ(TextRuns::Next(broken, pos), 0xFFFDu);
    EXPECT_EQ(pos, 3u);
    auto runs = TextRuns::Split(broken, "en");
    ASSERT_FALSE(runs.empty());
    EXPECT_LE(runs.back().end, broken.size());
}

// Every character is 10 pixels wide, every CJK character 20; lines are 30 high.
class FixedMeasure : public TextMeasurer {
public:
    // The face decides the width, not the character: a space or digit inside a CJK run counts 20.
    // At 20 px both widths double.
    float Width(FontFace face, const std::string& utf8, int px) override {
        float w = 0;
        for (size_t pos = 0; pos < utf8.size();) {
            // Next() moves pos past the character it decodes, which is why the loop header has no
            // step.
            TextRuns::Next(utf8, pos);
            w += face == FontFace::SANS ? 10.f : 20.f;
        }
        return w * static_cast<float>(px) / 10.f;
    }
    float LineHeight(int px) override { return 3.f * static_cast<float>(px); }
};

std::vector<std::string> Lines(const TextBlock& b) {
    std::vector<std::string> out;
    for (const auto& l : b.lines) {
        std::string s;
        for (const auto& p : l.pieces) {
            s += p.text;
        }
        out.push_back(s);
    }
    return out;
}

TEST(TextLayoutTest, BreaksAfterSpacesBetweenIdeographsAndAtNewlines) {
    FixedMeasure m;
    struct Case {
        const char* text;
        const char* language;
        float width;
        std::vector<std::string> lines;
    };
    // At 10 px "Score " is 60 wide and 根 20: together 80, so 根 stays on the first line at width 80
    // and moves down at 70. A word wider than the line is kept whole and overflows.
    const std::vector<Case> cases = {
        // Lines end before the spaces that broke them.
        {"grow your roots", "en", 100, {"grow your", "roots"}},
        {"grow your roots", "en", 0, {"grow your roots"}},
        {"first\nsecond", "en", 0, {"first", "second"}},
        {"averyveryverylongword fits", "en", 60, {"averyveryverylongword", "fits"}},
        {"智者伸展它的根须", "zh", 60, {"智者伸", "展它的", "根须"}},
        // Closing punctuation never starts a line: it goes with the character before it.
        {"根を広げる。", "ja", 100, {"根を広げ", "る。"}},
        {"Score 根须", "zh", 70, {"Score", "根须"}},
        {"Score 根须", "zh", 80, {"Score 根", "须"}},
    };
    for (const Case& c : cases) {
        TextBlock b = TextLayout::Lay(c.text, c.language, 10, c.width, m);
        EXPECT_EQ(Lines(b), c.lines) << c.text;
    }
}

TEST(TextLayoutTest, EachScriptBreaksWhereItsReadersExpect) {
    FixedMeasure m;
    struct Case {
        const char* what;
        const char* text;
        const char* language;
        float width;
        std::vector<std::string> lines;
    };
    // In 养分50％ the digits join the CJK run at 20 each, so the text is 100 wide, over the limit of
    // 80, and 50％ moves down as one. In "a -12", 50 wide against 40, the break falls at the space
    // and the minus stays with its number.
    const std::vector<Case> cases = {
        {"Cyrillic words",
         "Экстрактор питательных веществ",
         "ru",
         150,
         {"Экстрактор", "питательных", "веществ"}},
        {"French words", "Extracteur de nutriments", "fr", 160, {"Extracteur de", "nutriments"}},
        {"no break before a French stop", "Prêt ? Oui !", "fr", 70, {"Prêt ?", "Oui !"}},
        {"guillemets hold their word", "« Le sage »", "fr", 80, {"« Le", "sage »"}},
        {"Spanish opening marks", "¿Empezar otra?", "es", 100, {"¿Empezar", "otra?"}},
        {"a compound breaks after its hyphen", "peut-être", "fr", 60, {"peut-", "être"}},
        {"but not a negative number", "a -12", "en", 40, {"a", "-12"}},
        {"Korean breaks between words", "현자가 뿌리를 뻗는다", "ko", 120, {"현자가", "뿌리를", "뻗는다"}},
        {"Japanese small kana and ー stay with the syllable before",
         "シーダーを作ろう",
         "ja",
         60,
         {"シー", "ダーを", "作ろう"}},
        {"small kana never start a line", "ちょっと待って", "ja", 60, {"ちょっ", "と待っ", "て"}},
        {"an opening bracket goes with what follows", "賢者「根」", "ja", 60, {"賢者", "「根」"}},
        {"Chinese commas and stops end a line", "种子，水。养分", "zh", 60, {"种子，", "水。养", "分"}},
        {"a Latin word inside Chinese", "建造 Seeder 吧", "zh", 80, {"建造", "Seeder", "吧"}},
        {"a percentage is not split", "养分50％", "zh", 80, {"养分", "50％"}},
    };
    for (const Case& c : cases) {
        TextBlock b = TextLayout::Lay(c.text, c.language, 10, c.width, m);
        EXPECT_EQ(Lines(b), c.lines) << c.what;
        for (const auto& line : b.lines) {
            EXPECT_LE(line.width, c.width) << c.what;
        }
    }
}

// Like a real font: a text is not the sum of its words. Here a space on its own measures nothing
// but is 10 wide between letters.
class LoneSpaceMeasure : public FixedMeasure {
public:
    float Width(FontFace face, const std::string& utf8, int px) override {
        return utf8.find_first_not_of(' ') == std::string::npos ? 0.f : FixedMeasure::Width(face, utf8, px);
    }
};

TEST(TextLayoutTest, LinesAreMeasuredWholeAndNeverRunPastTheirWidth) {
    LoneSpaceMeasure m;
    // Added up word by word, "a b c" would come to 30 and seem to fit in 40, but measured whole it
    // is 50. The line must end after "a b", which is 30.
    TextBlock b = TextLayout::Lay("a b c d e", "en", 10, 40, m);
    EXPECT_EQ(Lines(b), (std::vector<std::string>{"a b", "c d", "e"}));
    for (const auto& line : b.lines) {
        EXPECT_LE(line.width, 40);
    }
}

TEST(TextLayoutTest, PiecesCarryTheirFaceAndPositionAndTrailingSpacesDoNotCount) {
    FixedMeasure m;
    TextBlock b = TextLayout::Lay("ab 根c ", "ja", 10, 0, m);
    ASSERT_EQ(b.lines.size(), 1u);
    const auto& pieces = b.lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].face, FontFace::SANS);
    EXPECT_EQ(pieces[1].face, FontFace::CJK_JP);
    EXPECT_EQ(pieces[1].text, "根");
    // "ab " takes 3 x 10 = 30, so 根 starts at 30; it is 20 wide, so c starts at 50 and ends at 60.
    EXPECT_FLOAT_EQ(pieces[1].x, 30);
    EXPECT_FLOAT_EQ(pieces[2].x, 50);
    EXPECT_FLOAT_EQ(b.lines[0].width, 60) << "the trailing space is not part of the width";
    EXPECT_FLOAT_EQ(b.lineHeight, 30);
}

TEST(TextLayoutTest, BestFitShrinksUntilTheTextFitsButNotBelowTheFloor) {
    FixedMeasure m;
    TextBlock b = TextLayout::Fit("grow your roots", "en", 20, 10, 200, 60, m);
    EXPECT_LT(b.pixelSize, 20);
    EXPECT_LE(b.width, 200);
    EXPECT_LE(b.Height(), 60);
    // Even one line at 10 px is 30 high, so nothing fits this box; the smallest size is returned
    // and the text overflows.
    TextBlock floor = TextLayout::Fit("grow your roots", "en", 20, 10, 20, 10, m);
    EXPECT_EQ(floor.pixelSize, 10);
    TextBlock kept = TextLayout::Fit("grow", "en", 20, 10, 200, 60, m);
    EXPECT_EQ(kept.pixelSize, 20);
    // A one-line label shrinks to its width instead of wrapping.
    TextBlock line = TextLayout::Fit("grow your roots", "en", 20, 10, 200, 0, m, false);
    EXPECT_EQ(line.lines.size(), 1u);
    EXPECT_LE(line.width, 200);
    EXPECT_EQ(line.pixelSize, 13) << "150 x 13 / 10 is the first width under 200";
}

} // namespace
} // namespace sw
