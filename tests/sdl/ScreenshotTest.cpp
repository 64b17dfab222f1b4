/*
 * Draws text and a level into a hidden window, saves the pictures and checks them by their pixels
 * and by the renderer's sprite counts. The fixture opens a window of the parameter's size, Frames
 * moves the engine on, and Shoot saves what was drawn and loads it back for the checks. Frames
 * therefore has to run before Shoot.
 */
#include "sdl/OffscreenLevelFixture.h"

#include "platform/draw/Camera.h"
#include "platform/draw/PixelImage.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "ui/UILogic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sw {

// GoogleTest finds this by argument-dependent lookup, which does not search the unnamed namespace
// below, so it has to stand outside it. Failures then name the size as 1280x720.
void PrintTo(const Resolution& r, std::ostream* os) {
    *os << r.width << "x" << r.height;
}

namespace {

std::string SizeName(const Resolution& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height);
}

// The weights add up to 1, so white gives 1. The dark panel used below gives about 0.10.
float Luminance(const Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Distinct colours (five bits a channel) in every other pixel.
size_t Colours(const PixelImage& img) {
    std::set<uint32_t> colours;
    for (int y = 0; y < img.Height(); y += 2) {
        for (int x = 0; x < img.Width(); x += 2) {
            Color c = img.GetPixel(x, y);
            // Cuts a channel from 0..1 down to 0..31. Three of them fill 15 bits: white becomes
            // 32767, and shades closer than a step mostly fall together.
            auto q = [](float v) {
                return static_cast<uint32_t>(v * 31.f);
            };
            colours.insert(q(c.r) << 10 | q(c.g) << 5 | q(c.b));
        }
    }
    return colours.size();
}

// Pictures drawn off screen (SDL_VIDEODRIVER=offscreen), saved next to the test for a person to
// look at, and checked for what a person would notice first.
class ScreenshotTest : public test::OffscreenLevelFixture, public ::testing::WithParamInterface<Resolution> {
protected:
    void SetUp() override {
        // The level fixture is set up first, mirroring TearDown, which closes the window before
        // the fixture goes.
        LevelFixture::SetUp();
        OpenWindow(GetParam().width, GetParam().height);
    }

    PixelImage Shoot(const std::string& name) {
        std::string path = name + "-" + SizeName(GetParam()) + ".png";
        EXPECT_TRUE(sdl.SaveScreenshot(path));
        // The checks read the saved file, so they judge the same picture a person will open.
        return PixelImage::LoadPng(path);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // A frame is a thirtieth of a second, so Frames(30) is one second of play.
            Engine::Get().Frame(1.0 / 30);
        }
    }
};

struct LanguageLine {
    const char* code;
    const char* text;
};
// The test's two loops count to 7 by hand, so a line added here needs both changed.
const LanguageLine kLines[] = {
    {"en", "The sage spreads its roots"}, {"es", "El sabio extiende sus raíces"},
    {"zh", "智者伸展它的根须"},           {"ja", "賢者は根を広げる"},
    {"ru", "Мудрец пускает корни"},       {"ko", "현자가 뿌리를 뻗는다"},
    {"fr", "Le sage étend ses racines"},
};

// Text in each of the seven languages on a dark panel: every line has glyphs along its length.
TEST_P(ScreenshotTest, EveryLanguageIsDrawnWithItsGlyphs) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>()->referenceResolution = {1920, 1080};
    GameObject* panel = GameObject::Create("Panel", root);
    auto* prt = panel->AddComponent<RectTransform>();
    prt->Stretch();
    panel->AddComponent<UIImage>()->color = Color{0.08f, 0.1f, 0.12f, 1};
    std::vector<RectTransform*> lines;
    for (int k = 0; k < 7; ++k) {
        GameObject* g = GameObject::Create(std::string("Line-") + kLines[k].code, panel);
        auto* rt = g->AddComponent<RectTransform>();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        // Lines hang from the top left corner, 70 units apart and 50 high, leaving 20 between
        // them. The seventh starts 460 units down and ends at 510, inside the 1080 of the
        // reference.
        rt->anchoredPosition = {40, -40.f - 70.f * static_cast<float>(k)};
        rt->sizeDelta = {560, 50};
        auto* t = g->AddComponent<TextLabel>();
        t->text = kLines[k].text;
        t->fontSize = 30;
        t->color = Color::White();
        t->language = kLines[k].code;
        lines.push_back(rt);
    }
    Frames(3);
    PixelImage img = Shoot("languages");
    ASSERT_EQ(img.Width(), GetParam().width);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(kLines[k].code);
        Rect r = lines[static_cast<size_t>(k)]->ScreenRect();
        int inked = 0, total = 0;
        std::set<int> columns;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                ++total;
                // White text lies near 1 and the panel near 0.10, so faint glyph edges are left
                // out of the count.
                if (Luminance(img.GetPixel(x, y)) > 0.7f) {
                    ++inked;
                    columns.insert((x - static_cast<int>(r.x)) * 20 / static_cast<int>(r.width));
                }
            }
        }
        // A line of 560 by 50 pixels has 28000, so more than 350 must be bright.
        EXPECT_GT(inked, total / 80) << "glyph pixels in the line";
        EXPECT_GE(columns.size(), 6u) << "text runs along the line, not a single blot";
    }
}

// The level as a player sees it: the whole map under the menu, then the close view once play
// starts. Pictures come from the 1x art where the map is drawn small and from the 2x art where a
// tile is drawn larger than its 1x picture.
TEST_P(ScreenshotTest, TheLevelFillsTheScreenWithItsArtAtTheDensityItIsDrawnAt) {
    LoadLevel(GameMode::DEFEND_NORMAL);
    auto menuUp = [] {
        CanvasLogic* c = UILogic::CurrentCanvas();
        return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
    };
    // Waits at most 1800 frames, a minute of game time, for the menu.
    for (int i = 0; i < 30 * 60 && !menuUp(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(menuUp());
    Frames(30);
    PixelImage far = Shoot("level-far");
    EXPECT_GT(Colours(far), 5u) << "the map and its margin, not one flat colour";
    // Read again after play starts, so the test counts on this reference following the latest
    // frame's numbers.
    const auto& stats = sdl.Draw().LastStats();
    EXPECT_GT(stats.sprites1x + stats.sprites2x, 200) << "the whole map's tiles";
    EXPECT_GT(stats.sprites1x, stats.sprites2x);

    GameModePanel* modes = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
    modes->SelectGameMode(State().gameMode, true);
    modes->SelectGameModeAndPlay();
    // Six seconds for the level to start and the camera to come close.
    Frames(30 * 6);
    ASSERT_TRUE(State().gameStarted);
    PixelImage close = Shoot("level-close");
    EXPECT_GT(Colours(close), 5u);
    EXPECT_GT(stats.sprites1x + stats.sprites2x, 20);
    // Screen pixels per world unit against the art's pixels per unit.
    float shown = static_cast<float>(Screen::Height()) / (2 * Camera::Main()->orthographicSize);
    // The orthographic size is half the view's height in world units: a window 720 pixels high
    // with size 3 shows 120 pixels per unit. Between 1 and 1.1 times the art's density neither set
    // has to lead.
    if (shown > 1.1f * SpriteCatalog::kDefaultPixelsPerUnit) {
        EXPECT_GT(stats.sprites2x, stats.sprites1x) << shown << " pixels per unit";
    } else if (shown < SpriteCatalog::kDefaultPixelsPerUnit) {
        EXPECT_GT(stats.sprites1x, stats.sprites2x) << shown << " pixels per unit";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotTest,
                         ::testing::Values(Resolution{1280, 720}, Resolution{2560, 1440},
                                           Resolution{720, 1280}),
                         [](const auto& info) { return SizeName(info.param); });

} // namespace
} // namespace sw
