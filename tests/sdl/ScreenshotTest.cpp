#include "platform/draw/PixelImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/demo/DemoScene.h"
#include "platform/system/Application.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sw {

void PrintTo(const Resolution& r, std::ostream* os) {
    *os << r.width << "x" << r.height;
}

namespace {

// The demo scene drawn off screen (SDL_VIDEODRIVER=offscreen), saved next to the test for a
// person to look at, and checked for what a person would notice first.
class ScreenshotTest : public ::testing::TestWithParam<Resolution> {
protected:
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetDevice(nullptr);
    }
};

float Luminance(const Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST_P(ScreenshotTest, DemoShowsTheMapTheInterfaceAndEveryLanguage) {
    Resolution res = GetParam();
    SdlDevice device;
    SdlDevice::Options o;
    o.width = res.width;
    o.height = res.height;
    o.hidden = true;
    o.audio = false;
    ASSERT_TRUE(device.Open(o));
    ASSERT_EQ(Screen::Width(), res.width);
    Engine& engine = Engine::Get();
    engine.Reset();
    engine.SetDevice(&device);
    DemoScene::Build("");
    std::string path = "screenshot-" + std::to_string(res.width) + "x" + std::to_string(res.height) + ".png";
    for (int i = 0; i < 40; ++i) {
        if (i == 39) {
            device.RequestScreenshot(path);
        }
        engine.Frame(1.0 / 60);
    }
    ASSERT_TRUE(device.ScreenshotSaved());
    PixelImage img = PixelImage::LoadPng(path);
    ASSERT_EQ(img.Width(), res.width);

    // Not blank: many colours, and most of the picture is not the background.
    std::set<uint32_t> colours;
    int background = 0;
    for (int y = 0; y < img.Height(); y += 2) {
        for (int x = 0; x < img.Width(); x += 2) {
            Color c = img.GetPixel(x, y);
            auto q = [](float v) {
                return static_cast<uint32_t>(v * 31.f);
            };
            colours.insert(q(c.r) << 10 | q(c.g) << 5 | q(c.b));
            background += (std::abs(c.r - 0x1b / 255.f) + std::abs(c.g - 0x2a / 255.f) +
                           std::abs(c.b - 0x33 / 255.f)) < 0.03f;
        }
    }
    EXPECT_GT(colours.size(), 400u);
    EXPECT_LT(background, img.Width() * img.Height() / 4 / 2) << "the map and panel cover most of the screen";

    // Each language's line has glyphs: bright pixels over the dark panel, spread along the line.
    for (int k = 0; k < DemoScene::kLanguageCount; ++k) {
        GameObject* line = engine.Find(DemoScene::LanguageObjectName(k));
        ASSERT_NE(line, nullptr);
        Rect r = line->GetComponent<RectTransform>()->ScreenRect();
        int inked = 0, total = 0;
        std::set<int> columns;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                ++total;
                if (Luminance(img.GetPixel(x, y)) > 0.7f) {
                    ++inked;
                    columns.insert((x - static_cast<int>(r.x)) * 20 / static_cast<int>(r.width));
                }
            }
        }
        SCOPED_TRACE(DemoScene::LanguageCode(k));
        EXPECT_GT(inked, total / 60) << "glyph pixels in the line";
        EXPECT_GE(columns.size(), 8u) << "text runs across the line, not a single blot";
    }
    // Dense screens draw from the 2x pictures, ordinary ones from the 1x.
    const auto& stats = device.Draw().LastStats();
    if (res.width >= 2560) {
        EXPECT_GT(stats.sprites2x, stats.sprites1x);
    } else {
        EXPECT_GT(stats.sprites1x, stats.sprites2x);
    }
    device.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotTest,
                         ::testing::Values(Resolution{1280, 720}, Resolution{2560, 1440},
                                           Resolution{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace sw
