/*
 * Checks that the shipped texts can be drawn and that the hardest ones fit their boxes. One test
 * asks the fonts for the glyph of each code point, one checks that a label changes face with the
 * interface language, and the parameterised one builds a sheet of buttons and paragraphs in a
 * hidden window. That sheet is laid out once, with paragraph heights taken from the English line
 * counts; then, page by page and language by language, it is drawn, saved, measured again with the
 * layout code and searched for glyph pixels. The engine and the interface language are shared by
 * the whole process, so the tests put them back when they end.
 */
#include "platform/draw/PixelImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlText.h"
#include "platform/system/Application.h"
#include "platform/system/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIImage.h"
#include "text/ConfigTexts.h"
#include "text/TextLanguageCodes.h"
#include "text/TextLogic.h"
#include "text/TextTranslationLabel.h"

#include "sdl/FontMeasure.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// The texts that are hardest to fit, in every language, laid out by the real window the way the
// menus will lay them out: capitalised buttons that shrink to fit, paragraphs that wrap in a
// dialog, a mode's objectives and the score lines. Saved for a person to look at
// ("text-sheet-<language>-<size>-<page>.png" next to the test), and measured: a button label
// keeps three quarters of its size in a 440-unit button, and a paragraph needs at most half as
// many lines again as the English one in the same box, with no word wider than the box.
struct Block {
    // Points into the ConfigTexts given to Blocks and is not owned, so that object must outlive
    // the block.
    const TextTranslation* text;
    std::string fill; // the value of "$1", for texts the code completes
    int column;       // 0 to 4: a landscape page shows three side by side, a portrait page stacks them
    float fontSize;
    bool button; // capitals, bold, one line shrunk to fit; else a wrapped paragraph
};

// The order of the list matters: blocks that share a column are stacked in the order they are
// pushed here.
std::vector<Block> Blocks(const ConfigTexts& t) {
    const ModeTexts& mode = *t.GetModeText(GameMode::DEFEND_HARD);
    std::vector<Block> b;
    for (TextKey k :
         {TextKey::FirstMenu_Continue, TextKey::FirstMenu_NewGame, TextKey::FirstMenu_Achievements,
          TextKey::FirstMenu_Leaderboards, TextKey::FirstMenu_Settings, TextKey::Pause_SaveQuit,
          TextKey::Controls_Mouse, TextKey::Victory_ScoreDetails}) {
        b.push_back({&t.Get(k), "", 0, 40, true});
    }
    for (const TextTranslation* s :
         {&t.Settings_Sound_On, &t.Settings_Music_Off, &t.Settings_Screen_Fullscreen}) {
        b.push_back({s, "", 4, 40, true});
    }
    b.push_back({&t.GetModeName(GameMode::DEFEND_HARD), "", 1, 46, true});
    b.push_back({&mode.objectiveMain, "", 1, 30, false});
    b.push_back({&mode.objectiveBonus1, "", 1, 30, false});
    // The one block with a fill, so the one whose text the sheet test has to compose by hand after
    // each change of language.
    b.push_back({&mode.objectiveBonus2, "12", 1, 30, false});
    b.push_back({&t.VictoryScreen_AltarsBonus_Destroyed, "", 1, 32, true});
    b.push_back({&t.Get(TextKey::Victory_StructuresLost), "", 1, 32, true});
    b.push_back({&t.Get(TextKey::Tutorial_DarkSageDialog), "", 2, 32, false});
    b.push_back({&t.protectorTexts.title, "", 2, 38, true});
    b.push_back({&t.protectorTexts.description, "", 2, 28, false});
    b.push_back({&t.protectorTexts.requirements, "", 2, 28, false});
    b.push_back({&mode.tutorialIntro, "", 3, 30, false});
    b.push_back({&t.ControlsDescription_PC, "", 3, 26, false});
    b.push_back({&t.ControlsDescription_Mobile, "", 3, 26, false});
    return b;
}

// Splits each text into runs the way a label would, so a code point is looked up in the face that
// would draw it and not in just any face that happens to have it. Regular and bold are asked
// separately, since a bold font may lack a glyph the regular one has.
TEST(TextFacesTest, EveryShippedTextHasItsGlyphsInTheFacesItsLanguageDrawsWith) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Init());
    ConfigTexts texts = ConfigTexts::Load(Assets::Path("text"));
    int checked = 0;
    for (const auto& [key, t] : texts.All()) {
        for (int i = 0; i < kTextLanguageCount; ++i) {
            auto language = static_cast<TextLanguage>(i);
            const std::string& s = t->Get(language);
            // The language buttons name their own language; every other label the interface's.
            std::string shown = TextLanguageCodes::LabelLanguage(language);
            for (const TextRun& run : TextRuns::Split(s, shown)) {
                for (bool bold : {false, true}) {
                    TTF_Font* font = fonts.Get(run.face, 32, bold);
                    ASSERT_NE(font, nullptr) << TextRuns::FaceName(run.face);
                    // The loop has no increment of its own: Next moves pos past the code point it
                    // returns, which may take several bytes.
                    for (size_t pos = run.begin; pos < run.end;) {
                        uint32_t cp = TextRuns::Next(s, pos);
                        ++checked;
                        EXPECT_NE(TTF_GlyphIsProvided32(font, cp), 0)
                            << key << "." << TextLanguageCodes::Code(language) << ": U+" << std::hex << cp
                            << " missing from " << TextRuns::FaceName(run.face);
                    }
                }
            }
        }
    }
    // Guards against an empty pass: if the texts failed to load, the loops above would run zero
    // times and report nothing. Each code point counts twice, once for regular and once for bold.
    EXPECT_GT(checked, 100000);
}

// Renders one label twice with the same text and size, changing only the interface language in
// between. A picture cached by text and size alone would come back with the Japanese face and fail
// the second check.
TEST(TextFacesTest, ALabelIsRedrawnInTheNewFaceWhenTheLanguageChanges) {
    SdlDevice device;
    SdlDevice::Options o;
    o.hidden = true;
    o.audio = false;
    ASSERT_TRUE(device.Open(o));
    // Declared after the device whose fonts and renderer it uses, so it is destroyed before them.
    SdlText text(device.Fonts());
    text.SetRenderer(device.Renderer());
    Engine::Get().Reset();
    auto* label = GameObject::Create("Objective")->AddComponent<TextLabel>();
    label->text = "根"; // one code point, three shapes
    TextRuns::SetInterfaceLanguage("ja");
    const SdlText::Rendered* japanese = text.Render(*label, 40, 0, 0);
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(japanese->block.lines[0].pieces[0].face, FontFace::CJK_JP);
    TextRuns::SetInterfaceLanguage("zh");
    const SdlText::Rendered* chinese = text.Render(*label, 40, 0, 0);
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(chinese->block.lines[0].pieces[0].face, FontFace::CJK_SC) << "not the Japanese picture kept";
    // The interface language is set through a static call and outlives this test, so later tests
    // would otherwise start in Chinese.
    TextRuns::SetInterfaceLanguage("en");
    Engine::Get().Reset();
}

class TextSheetTest : public ::testing::TestWithParam<Resolution> {
protected:
    // Runs even when a failed ASSERT leaves the test body early. The device is a local of that
    // body and is gone by now, so the engine must not keep its pointer.
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetDevice(nullptr);
        TextRuns::SetInterfaceLanguage("en");
    }
};

// Sizes are kept in two units: canvas units for positions and boxes, screen pixels for fonts and
// measuring. Multiplying by scale goes from units to pixels, dividing goes back.
TEST_P(TextSheetTest, LongLabelsAndParagraphsFitInEveryLanguage) {
    Resolution res = GetParam();
    bool portrait = res.height > res.width;
    SdlDevice device;
    SdlDevice::Options o;
    o.width = res.width;
    o.height = res.height;
    o.hidden = true;
    o.audio = false;
    ASSERT_TRUE(device.Open(o));
    Engine& engine = Engine::Get();
    engine.Reset();
    engine.SetDevice(&device);
    ConfigTexts texts = ConfigTexts::Load(Assets::Path("text"));
    auto* logic = GameObject::Create("TextLogic")->AddComponent<TextLogic>();
    // Buttons are bold and paragraphs regular, so each kind is measured with the weight it is
    // drawn in.
    test::FontMeasure regular(device.Fonts(), false), bold(device.Fonts(), true);

    // A landscape page shows three columns side by side; a portrait page two, one above the other.
    const int pages = 2;
    std::vector<GameObject*> roots;
    Canvas* canvas = nullptr;
    for (int page = 0; page < pages; ++page) {
        GameObject* root = GameObject::Create("Sheet");
        canvas = root->AddComponent<Canvas>();
        canvas->referenceResolution = portrait ? Vec2{1080, 1920} : Vec2{1920, 1080};
        root->AddComponent<RectTransform>()->Stretch();
        roots.push_back(root);
    }
    // Read from the last canvas made, but good for both pages, as they share one reference
    // resolution and one screen.
    Vec2 size = canvas->Size();
    float scale = canvas->ScaleFactor();
    const int columns = portrait ? 1 : 3;
    // A margin of 40 stands before, between and after the columns. On a canvas 1920 units wide,
    // three columns leave (1920 - 160) / 3, about 586 units each, and buttons then take their full
    // 440.
    float columnWidth = (size.x - 40.f * static_cast<float>(columns + 1)) / static_cast<float>(columns);
    float buttonWidth = std::min(440.f, columnWidth);

    struct Placed {
        Block block;
        TextLabel* label;
        int page;
        size_t maxLines; // paragraphs: half as many again as the English text needs
    };
    std::vector<Placed> placed;
    // Units already used from the top in each slot, starting below a margin of 40. The index is
    // page * 3 + column, so a portrait sheet uses only slots 0 and 3.
    std::vector<float> y(6, 40); // per page and column
    for (const Block& block : Blocks(texts)) {
        // Landscape puts columns 0 to 2 on the first page and 3 and 4 on the second; portrait puts
        // 0 and 1 on the first and the rest on the second. Column 4 thus lands in slot 4 in
        // landscape and slot 3 in portrait, where its buttons come first because Blocks lists them
        // before column 2.
        int page = block.column < (portrait ? 2 : 3) ? 0 : 1;
        int column = portrait ? 0 : block.column % 3;
        int slot = page * 3 + column;
        float x = 40 + static_cast<float>(column) * (columnWidth + 40);
        float width = block.button ? buttonWidth : columnWidth;
        // Taken once from the whole width and height, not from each side; the inner text box
        // shrinks by the same amounts.
        Vec2 padding = block.button ? Vec2{36, 16} : Vec2{28, 20};
        int px = std::max(1, static_cast<int>(std::lround(block.fontSize * scale)));
        size_t maxLines = 1;
        float height = 84;
        if (!block.button) {
            // The English text, with its value filled in, is wrapped at the same pixel width as
            // the real box. Its line count sets the allowance for the other languages.
            std::string english = TextTranslation::Fill(block.text->en, {block.fill});
            size_t lines =
                TextLayout::Lay(english, "en", px, (width - padding.x) * scale, regular).lines.size();
            // Half as many again, rounded up: 3 English lines allow 5, and 4 allow 6. The first
            // operand grants at least one line more than English.
            maxLines = std::max(lines + 1, (lines * 3 + 1) / 2);
            // The box is made tall enough for the longest translation allowed, so one layout
            // serves all the languages.
            height = static_cast<float>(maxLines) * regular.LineHeight(px) / scale + padding.y;
        }
        GameObject* g = GameObject::Create("Block", roots[static_cast<size_t>(page)]);
        auto* rt = g->AddComponent<RectTransform>();
        // Anchor and pivot both sit at the top left corner, so a growing y is negated to move a
        // block down the page.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->anchoredPosition = {x, -y[static_cast<size_t>(slot)]};
        rt->sizeDelta = {width, height};
        y[static_cast<size_t>(slot)] += height + 14;
        auto* back = g->AddComponent<UIImage>();
        back->sprite = block.button ? "ui/button" : "ui/panel";
        back->type = UIImage::Type::SLICED;
        GameObject* inner = GameObject::Create("Text", g);
        auto* irt = inner->AddComponent<RectTransform>();
        irt->Stretch();
        irt->sizeDelta = {-padding.x, -padding.y};
        auto* label = inner->AddComponent<TextLabel>();
        label->fontSize = block.fontSize;
        label->bold = block.button;
        label->wrap = !block.button;
        label->bestFit = block.button;
        label->align = block.button ? TextLabel::Align::CENTER : TextLabel::Align::LEFT;
        label->verticalAlign = block.button ? TextLabel::VAlign::MIDDLE : TextLabel::VAlign::TOP;
        // Texts without a value follow the language through their own component. One with a value
        // has no such component and is written in the language loop instead.
        if (block.fill.empty()) {
            auto* translated = inner->AddComponent<TextTranslationLabel>();
            translated->upperCase = block.button;
            translated->SetTranslation(*block.text);
        }
        placed.push_back({block, label, page, maxLines});
    }
    for (float used : y) {
        EXPECT_LE(used, size.y) << "the sheet itself fits the screen";
    }

    for (int page = 0; page < pages; ++page) {
        // Both pages cover the full screen, so just one may be active when a picture is taken.
        for (int p = 0; p < pages; ++p) {
            roots[static_cast<size_t>(p)]->SetActive(p == page);
        }
        for (int i = 0; i < kTextLanguageCount; ++i) {
            auto language = static_cast<TextLanguage>(i);
            std::string code = TextLanguageCodes::Code(language);
            SCOPED_TRACE(code);
            logic->ChangeLanguage(language);
            for (Placed& p : placed) {
                // Must come after ChangeLanguage: GetText is given no language, so it depends on
                // the one currently set.
                if (!p.block.fill.empty()) {
                    p.label->text = p.block.text->GetText({p.block.fill}); // as a panel composes it
                }
            }
            std::string path = "text-sheet-" + code + "-" + std::to_string(res.width) + "x" +
                               std::to_string(res.height) + "-" + std::to_string(page + 1) + ".png";
            // The request has to precede the frame, which is what draws and saves the picture;
            // only then can ScreenshotSaved be asked.
            device.RequestScreenshot(path);
            engine.Frame(1.0 / 30);
            ASSERT_TRUE(device.ScreenshotSaved()) << path;
            PixelImage img = PixelImage::LoadPng(path);
            // The label rectangles below are used directly as pixel positions in this image, which
            // holds only if it has the size of the screen.
            ASSERT_EQ(img.Width(), res.width);

            for (const Placed& p : placed) {
                if (p.page != page) {
                    continue;
                }
                Rect r = p.label->gameObject()->GetComponent<RectTransform>()->ScreenRect();
                int px = std::max(1, static_cast<int>(std::lround(p.label->fontSize * scale)));
                const std::string& text = p.label->text;
                ASSERT_FALSE(text.empty());
                if (p.block.button) {
                    // Repeats the shrinking with a floor of half the size, below the three
                    // quarters demanded. At 40 pixels Fit may go down to 20 while the check wants
                    // 30, so a failure can report how far the text really shrank.
                    TextBlock b = TextLayout::Fit(text, p.label->ShownLanguage(), px, px / 2, r.width,
                                                  r.height, bold, false);
                    EXPECT_LE(b.width, r.width + 0.5f) << text;
                    EXPECT_GE(b.pixelSize, px * 3 / 4)
                        << text << " shrinks to " << b.pixelSize << " of " << px;
                } else {
                    // Paragraphs are never shrunk, so a long translation shows up as extra lines,
                    // and a word that cannot be broken as a line wider than the box.
                    TextBlock b = TextLayout::Lay(text, p.label->ShownLanguage(), px, r.width, regular);
                    EXPECT_LE(b.lines.size(), p.maxLines) << text;
                    for (const TextLine& line : b.lines) {
                        EXPECT_LE(line.width, r.width + 0.5f) << text << ": a word wider than its box";
                    }
                }
                // Drawn, not only measured: white glyph pixels in the box.
                int ink = 0;
                for (int py = static_cast<int>(r.y); py < static_cast<int>(r.y + r.height); ++py) {
                    for (int qx = static_cast<int>(r.x); qx < static_cast<int>(r.x + r.width); ++qx) {
                        Color c = img.GetPixel(qx, py);
                        // Adds 1 for a pixel that is nearly white in all three channels, so
                        // coloured backgrounds below that level do not count as text.
                        ink += c.r > 0.92f && c.g > 0.92f && c.b > 0.92f;
                    }
                }
                EXPECT_GT(ink, 20) << text;
                if (p.block.button) {
                    // Nothing of the label spills out of its button, left or right.
                    Rect box = p.label->gameObject()->Parent()->GetComponent<RectTransform>()->ScreenRect();
                    // Looks for the same near-white in a strip 12 pixels wide on either side of
                    // the button, over its whole height.
                    int spilled = 0;
                    for (int py = static_cast<int>(box.y); py < static_cast<int>(box.y + box.height); ++py) {
                        for (int dx = 1; dx <= 12; ++dx) {
                            for (int qx :
                                 {static_cast<int>(box.x) - dx, static_cast<int>(box.x + box.width) + dx}) {
                                // A button near the screen's edge has part of its strip outside
                                // the picture, and those columns are skipped.
                                if (qx >= 0 && qx < img.Width()) {
                                    Color c = img.GetPixel(qx, py);
                                    spilled += c.r > 0.92f && c.g > 0.92f && c.b > 0.92f;
                                }
                            }
                        }
                    }
                    EXPECT_EQ(spilled, 0) << text;
                }
            }
        }
    }
    device.Close();
}

// One landscape and one portrait screen, so both ways of placing the columns are exercised.
INSTANTIATE_TEST_SUITE_P(Screens, TextSheetTest,
                         ::testing::Values(Resolution{1920, 1080}, Resolution{390, 844}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence an
                             // "x" between the numbers, as in 390x844.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace sw
