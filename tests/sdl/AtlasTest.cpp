#include "sdl/OffscreenLevelFixture.h"
#include "sdl/PixelDiff.h"

#include "platform/draw/Camera.h"
#include "platform/draw/PixelImage.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace sw {
namespace {

// The art drawn from shared atlas pages is the picture drawn with a texture per image: no seams
// or bleeding from neighbours at the images' edges, at 1x with the whole map in view and with the
// 2x art minified when zoomed in, with either renderer.
class AtlasTest : public test::OffscreenLevelFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        OpenWindow(1280, 720, GetParam());
    }

    // The scene as it stands, drawn with and without the atlas.
    void Compare(const std::string& name) {
        SCOPED_TRACE(name);
        std::string prefix = std::string("atlas-") + (GetParam() ? "software-" : "opengl-") + name;
        // Both pictures draw every sprite from its art: a picture of the ground kept from an
        // earlier frame would show the art it was drawn from.
        Camera* camera = Camera::Main();
        int still = camera->stillLayerLast;
        camera->stillLayerLast = camera->stillLayerFirst - 1;
        sdl.Textures().SetPacking(true);
        ASSERT_TRUE(sdl.SaveScreenshot(prefix + ".png"));
        int packedCalls = sdl.Draw().LastStats().geometryCalls;
        EXPECT_GE(sdl.Textures().Pages(), 1);
        sdl.Textures().SetPacking(false);
        ASSERT_TRUE(sdl.SaveScreenshot(prefix + "-apart.png"));
        int apartCalls = sdl.Draw().LastStats().geometryCalls;
        EXPECT_EQ(sdl.Textures().Pages(), 0);
        sdl.Textures().SetPacking(true);
        camera->stillLayerLast = still;
        PixelImage packed = PixelImage::LoadPng(prefix + ".png");
        PixelImage apart = PixelImage::LoadPng(prefix + "-apart.png");
        ASSERT_EQ(packed.Width(), apart.Width());
        // Texture coordinates on a page round differently by a hair: a step of 2 in a channel.
        EXPECT_EQ(test::Differing(packed, apart, 3), 0);
        if (!GetParam()) {
            EXPECT_LT(packedCalls * 2, apartCalls) << "sprites that follow each other share a page";
        }
    }
};

TEST_P(AtlasTest, TheLevelLooksTheSameFromAtlasPages) {
    LoadLevel(GameMode::DEFEND_NORMAL);
    auto menuUp = [] {
        CanvasLogic* c = UILogic::CurrentCanvas();
        return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
    };
    for (int i = 0; i < 30 * 60 && !menuUp(); ++i) {
        Engine::Get().Frame(1.0 / 30);
    }
    ASSERT_TRUE(menuUp());
    for (int i = 0; i < 30; ++i) {
        Engine::Get().Frame(1.0 / 30);
    }
    Compare("far");
    const auto& stats = sdl.Draw().LastStats();
    EXPECT_GT(stats.sprites1x, stats.sprites2x);
    // Zoomed in until a tile's 2x picture is drawn at about three quarters of its size.
    Camera::Main()->orthographicSize = 2.2f;
    Compare("near");
    EXPECT_GT(stats.sprites2x, stats.sprites1x);
}

INSTANTIATE_TEST_SUITE_P(Renderers, AtlasTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "software" : "opengl"; });

} // namespace
} // namespace sw
