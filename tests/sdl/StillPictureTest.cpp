#include "sdl/OffscreenLevelFixture.h"
#include "sdl/PixelDiff.h"
#include "sdl/WindowSheet.h"

#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/draw/Camera.h"
#include "platform/draw/PixelImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

// The software renderer keeps the picture of the map's ground between frames and draws it again
// only where it changed. What the player sees must be the ground drawn anew in every frame: at
// rest, after the view pans and zooms, while the ground blends to a side's colour, when a tile
// goes. Both pictures of each moment are saved next to the test for a person to look at.
class StillPictureTest : public test::OffscreenLevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        OpenWindow(1280, 720, true);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Get().Frame(1.0 / 30);
        }
    }

    // The same moment with the kept picture and drawn item by item.
    void Compare(const std::string& name) {
        SCOPED_TRACE(name);
        std::string prefix = "still-" + name;
        ASSERT_TRUE(sdl.SaveScreenshot(prefix + ".png"));
        Camera* camera = Camera::Main();
        int last = camera->stillLayerLast;
        camera->stillLayerLast = camera->stillLayerFirst - 1;
        ASSERT_TRUE(sdl.SaveScreenshot(prefix + "-anew.png"));
        camera->stillLayerLast = last;
        PixelImage kept = PixelImage::LoadPng(prefix + ".png");
        PixelImage anew = PixelImage::LoadPng(prefix + "-anew.png");
        ASSERT_EQ(kept.Width(), anew.Width());
        int pixels = kept.Width() * kept.Height();
        // The software renderer cannot lay premultiplied colours over the screen: its picture
        // stands on an underlay of the background's colour reaching two pixels past the ground.
        // There a star behind the map's edge is hidden, and the underlay's own rim is a shade
        // off; where scaled sprites are redrawn in parts, their edge pixels sample a neighbour.
        EXPECT_LE(test::Differing(kept, anew, 24), pixels / 2000);
        EXPECT_LE(test::Differing(kept, anew, 8), pixels / 200);
    }
};

TEST_F(StillPictureTest, TheKeptGroundLooksAsTheGroundDrawnAnew) {
    LoadLevel(GameMode::DEFEND_NORMAL);
    ASSERT_TRUE(test::StepFramesUntil(
        [] {
            CanvasLogic* c = UILogic::CurrentCanvas();
            return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
        },
        30 * 60));
    GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
    panel->SelectGameMode(State().gameMode, true);
    panel->SelectGameModeAndPlay();
    ASSERT_TRUE(test::StepFramesUntil([this] { return State().gameStarted; }, 30 * 60));
    Frames(60);
    EXPECT_TRUE(sdl.Draw().LastStats().stillShown && !sdl.Draw().LastStats().stillWhole)
        << "the ground at rest is kept";
    Compare("rest");

    Camera* camera = Camera::Main();
    camera->gameObject()->localPosition.x += 0.7f;
    Frames(1);
    Compare("pan");
    camera->orthographicSize *= 0.7f;
    Frames(1);
    Compare("zoom");

    // Roots beside the tree: the network's green spreads over the ground around them.
    TileLogic& grid = *Hub()->tileLogic;
    Tile* sage = grid.sageTile.Get();
    ASSERT_NE(sage, nullptr);
    Tile* beside = nullptr;
    for (Tile* t : {grid.GetTile(sage->posX + 1, sage->posY), grid.GetTile(sage->posX - 1, sage->posY),
                    grid.GetTile(sage->posX, sage->posY + 1), grid.GetTile(sage->posX, sage->posY - 1)}) {
        if (beside == nullptr && t != nullptr && t->type == TileType::EMPTY &&
            t->gameObject()->ActiveSelf()) {
            beside = t;
        }
    }
    ASSERT_NE(beside, nullptr);
    Vec3 at = beside->gameObject()->Position();
    camera->gameObject()->localPosition = {at.x, at.y, camera->gameObject()->localPosition.z};
    Frames(2);
    beside->TransformTileTo(TileType::ROOTS, false);
    int parts = 0;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        parts += sdl.Draw().LastStats().stillParts;
    }
    EXPECT_GT(parts, 0) << "the blend redraws parts of the kept picture";
    EXPECT_TRUE(sdl.Draw().LastStats().stillShown);
    Compare("blend");

    Tile* gone = grid.GetTile(sage->posX + 2, sage->posY + 2);
    ASSERT_NE(gone, nullptr);
    gone->Show(false);
    Frames(1);
    Compare("hidden");

    // A tile goes while the view is away for a frame: back where the picture was kept, it shows gone.
    Vec3 rest = camera->gameObject()->localPosition;
    Frames(2);
    camera->gameObject()->localPosition.x += 1.3f;
    Tile* away = grid.GetTile(sage->posX - 2, sage->posY - 2);
    ASSERT_NE(away, nullptr);
    away->Show(false);
    Frames(1);
    EXPECT_FALSE(sdl.Draw().LastStats().stillShown) << "the moving view draws the ground straight";
    camera->gameObject()->localPosition = rest;
    Frames(1);
    Compare("back");
}

} // namespace
} // namespace sw
