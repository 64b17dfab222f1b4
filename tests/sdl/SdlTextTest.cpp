/*
 * Checks the path from text to pixels with real font files: a text is split into runs by face,
 * each face is fetched at a pixel size, and the laid-out lines are drawn into one texture. The
 * first tests use SdlFonts alone, the line height test puts an SdlText over it, and the last one
 * borrows the fonts and the renderer of an open hidden device.
 */
#include "platform/sdl/SdlText.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>

namespace sw {
namespace {

// The language travels with the text because Chinese and Japanese share many code points, which
// alone do not tell which face should draw them.
struct Sample {
    const char* language;
    const char* text;
};
// One sentence per language the game ships, with the characters that most often go missing.
const Sample kSamples[] = {
    {"en", "The sage spreads its roots: 120 seeds!"},
    {"es", "El sabio extiende sus raíces — ¡ñandú, año, pingüino!"},
    {"fr", "Le sage étend ses racines « œuvre », garçon, où, ÿ"},
    {"ru", "Мудрец пускает корни: ёжик, щука, Ъъ"},
    {"zh", "智者伸展它的根须，种子和水。"},
    {"ja", "賢者は根を広げる。シードとミズ、ー"},
    {"ko", "현자가 뿌리를 뻗는다. 씨앗과 물"},
};

TEST(SdlFontsTest, EveryLanguageIsDrawnWithAFaceThatHasItsGlyphs) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Init());
    // The three CJK faces are one collection, told apart by index.
    const auto& jp = fonts.SourceOf(FontFace::CJK_JP, false);
    const auto& kr = fonts.SourceOf(FontFace::CJK_KR, false);
    const auto& sc = fonts.SourceOf(FontFace::CJK_SC, false);
    EXPECT_EQ(jp.path, sc.path);
    EXPECT_EQ(jp.index, 0);
    EXPECT_EQ(kr.index, 1);
    EXPECT_EQ(sc.index, 2);
    EXPECT_NE(fonts.SourceOf(FontFace::SANS, false).path, jp.path);
    for (const Sample& s : kSamples) {
        std::string text = s.text;
        for (const TextRun& run : TextRuns::Split(text, s.language)) {
            TTF_Font* font = fonts.Get(run.face, 32, false);
            ASSERT_NE(font, nullptr) << TextRuns::FaceName(run.face);
            // The loop has no step of its own: Next moves `pos` past the character it returns, so
            // the three bytes of 賢 make one lookup.
            for (size_t pos = run.begin; pos < run.end;) {
                uint32_t cp = TextRuns::Next(text, pos);
                EXPECT_NE(TTF_GlyphIsProvided32(font, cp), 0)
                    << s.language << ": U+" << std::hex << cp << " missing from "
                    << TextRuns::FaceName(run.face);
            }
        }
    }
}

TEST(SdlFontsTest, AMissingFontIsNamedInTheLog) {
    // Lines captured from earlier tests would otherwise count towards the check below.
    Log::ClearCaptured();
    ::setenv("SAGEWOOD_FONT_CJK", "/nowhere/cjk.ttc", 1);
    SdlFonts fonts;
    // One missing face makes Init answer false, yet the object stays usable: Get answers null for
    // that face and still opens the others.
    EXPECT_FALSE(fonts.Init());
    ::unsetenv("SAGEWOOD_FONT_CJK");
    EXPECT_GE(Log::CountContaining("Missing font \"Noto Sans CJK SC\": no file /nowhere/cjk.ttc"), 1);
    EXPECT_EQ(fonts.Get(FontFace::CJK_SC, 20, false), nullptr);
    EXPECT_NE(fonts.Get(FontFace::SANS, 20, false), nullptr) << "the other faces still work";
}

TEST(SdlTextTest, LatinLinesKeepTheCjkPitchWithoutKeepingTheCjkFaceOpenAtEverySize) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Init());
    SdlText text(fonts);
    auto inUse = [] {
        // Large blocks can be mapped on their own, outside malloc's arenas, so both figures are
        // added.
        struct mallinfo2 i = mallinfo2();
        return i.uordblks + i.hblkhd;
    };
    text.LineHeight(8); // the font library's own start-up
    // A label fitted to its box tries size after size.
    size_t before = inUse();
    for (int px = 9; px <= 72; ++px) {
        text.LineHeight(px);
    }
    size_t grown = inUse() - before;
    // The limit is 3 MB for the sizes 9 to 72, which leaves 48 KB for each of the 64.
    EXPECT_LT(grown, size_t{3} << 20) << "64 sizes took " << grown / 1024 << " KB";
    // These faces are opened only after the memory was measured, so they do not count in it.
    for (int px : {12, 24, 37, 72}) {
        TTF_Font* sans = fonts.Get(FontFace::SANS, px, false);
        TTF_Font* cjk = fonts.Get(FontFace::CJK_SC, px, false);
        ASSERT_NE(sans, nullptr);
        ASSERT_NE(cjk, nullptr);
        EXPECT_GT(TTF_FontLineSkip(cjk), TTF_FontLineSkip(sans)) << px;
        EXPECT_EQ(text.LineHeight(px), static_cast<float>(TTF_FontLineSkip(cjk))) << px;
    }
}

TEST(SdlTextTest, LabelsRenderInOneTextureThatCoversTheirText) {
    SdlDevice device;
    SdlDevice::Options o;
    o.hidden = true;
    o.audio = false;
    ASSERT_TRUE(device.Open(o));
    SdlText text(device.Fonts());
    // Render makes textures and needs a renderer, unlike LineHeight, which the test above calls
    // without one.
    text.SetRenderer(device.Renderer());
    // The engine is shared by the whole process, so it is reset before the label is made and again
    // once the label is done with.
    Engine::Get().Reset();
    GameObject* g = GameObject::Create("label");
    auto* label = g->AddComponent<TextLabel>();
    label->text = "Sage 賢者";
    label->language = "ja";
    const SdlText::Rendered* r = text.Render(*label, 40, 0, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->block.lines.size(), 1u);
    EXPECT_EQ(r->block.lines[0].pieces.size(), 2u);
    EXPECT_GE(r->width, static_cast<int>(r->block.width));
    EXPECT_GT(r->block.width, 40 * 3) << "four Latin letters and two ideographs at 40 px";
    EXPECT_EQ(text.Render(*label, 40, 0, 0), r) << "unchanged text keeps its texture";
    SDL_Surface* s = text.RenderBlock(r->block, false, TextLabel::Align::LEFT);
    ASSERT_NE(s, nullptr);
    int inked = 0;
    auto* px = static_cast<uint32_t*>(s->pixels);
    // The top byte of a pixel is its alpha, so a pixel counts as inked from 129 up, just over half
    // opaque; faint edges are left out.
    for (int i = 0; i < s->w * s->h; ++i) {
        inked += (px[i] >> 24) > 128 ? 1 : 0;
    }
    SDL_FreeSurface(s);
    EXPECT_GT(inked, 400);
    Engine::Get().Reset();
}

} // namespace
} // namespace sw
