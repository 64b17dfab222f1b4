/*
 * Loads whole levels at several screen sizes and checks how the level camera frames the map,
 * passes presses to tiles or the backdrop, and scrolls at the screen's edges. A test calls
 * OpenMap, which sets the screen, loads the mode and fetches the camera, and then taps at points
 * converted from world to screen. Tests that need play to have begun go on through PlayShownMode
 * and CloseIntroduction, and wait for the camera to come to rest. Those that loop over levels
 * reset between them, and must open the next map before using the camera again.
 */
#include "support/LevelFixture.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelContent.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/draw/Camera.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "presentation/AudioLogic.h"
#include "presentation/BackPlane.h"
#include "ui/BuildMenu.h"
#include "ui/CanvasLogic.h"
#include "ui/UILogic.h"

#include <algorithm>
#include <string>

namespace sw {
namespace {

struct ScreenSize {
    int width, height;
};
// Two wide screens of the same shape and a tall one, so that the map is fitted both to screens
// wider than high and to one higher than wide.
const ScreenSize kScreens[] = {{1920, 1080}, {1280, 720}, {390, 844}};

std::string Name(ScreenSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

class LevelCameraTest : public test::LevelFixture {
protected:
    // Some tests turn or resize the screen as they go, so the size is put back whatever state they
    // stopped in.
    void TearDown() override {
        Screen::SetSize(1280, 720);
        LevelFixture::TearDown();
    }

    // The level of `mode` with its map revealed under the far view (where the main menu opens).
    void OpenMap(GameMode mode, ScreenSize screen) {
        // Set before the load, so the level comes up on this screen instead of being resized to it
        // afterwards.
        Screen::SetSize(screen.width, screen.height);
        LoadLevel(mode);
        ASSERT_TRUE(StepUntilMenuUp());
        // Both pointers belong to the level just loaded and have to be fetched anew after each
        // load.
        cam = UILogic::Current()->cameraLogic.Get();
        camera = cam->gameObject()->GetComponent<Camera>();
    }

    // Holds only for the view as it is now: a point computed before the camera moves is stale
    // afterwards.
    Vec2 OnScreen(Vec2 world) const {
        Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    Tile* TileAt(int x, int y) const { return Hub()->tileLogic->GetTile(x, y); }
    Vec2 WorldOf(const Tile* t) const { return t->gameObject()->Position().XY(); }

    // Down and up come in separate frames at the same point, so the camera sees a press and no
    // drag.
    void Tap(Vec2 screen) {
        device.TouchBegin(0, screen);
        device.Step();
        device.TouchEnd(0);
        device.Step();
    }

    // The view's world rectangle.
    void View(float& left, float& right, float& bottom, float& top) const {
        Vec2 c = cam->CurrentPosition();
        // The orthographic size is half the view's height, so w and h are half extents: size 9 at
        // 1920 x 1080 gives h = 9 and w = 16.
        float h = camera->orthographicSize, w = h * camera->Aspect();
        left = c.x - w;
        right = c.x + w;
        bottom = c.y - h;
        top = c.y + h;
    }

    LevelCameraLogic* cam = nullptr;
    Camera* camera = nullptr;
};

TEST_F(LevelCameraTest, TheFarViewFitsTheWholeMapAtEveryShapeAndFollowsAResizeOrATurn) {
    const ConfigUI& ui = *LevelContent::Shared().uiConfig;
    for (GameMode mode : {GameMode::EXPLORATION_HARD, GameMode::CHALLENGE_6}) {
        for (ScreenSize screen : kScreens) {
            SCOPED_TRACE(std::string(GameModeName(mode)) + " at " + Name(screen));
            OpenMap(mode, screen);
            Int2 size = State().tileSize;
            EXPECT_FLOAT_EQ(cam->zoomFar, cam->zoomMax);
            EXPECT_NEAR(camera->orthographicSize, cam->zoomFar, 1e-4);
            EXPECT_LE(cam->zoomMin, cam->zoomClose);
            EXPECT_LE(cam->zoomClose, cam->zoomMax);
            float closeTilePixels = 0;
            // The first pass checks the screen as loaded, the second the same screen turned on its
            // side. Each pass ends by turning it, so the original shape is back after the second.
            for (int turn = 0; turn < 2; ++turn) {
                // The map's four corner tiles are in view, and the view is no larger than it must be:
                // the margin is all that lies beyond the map on the tighter side.
                for (auto [x, y] : {std::pair{0, 0}, std::pair{size.x - 1, 0}, std::pair{0, size.y - 1},
                                    std::pair{size.x - 1, size.y - 1}}) {
                    Vec2 s = OnScreen(WorldOf(TileAt(x, y)));
                    EXPECT_GT(s.x, 0);
                    EXPECT_LT(s.x, static_cast<float>(Screen::Width()));
                    EXPECT_GT(s.y, 0);
                    EXPECT_LT(s.y, static_cast<float>(Screen::Height()));
                }
                float l, r, b, t;
                View(l, r, b, t);
                // The bounds include the margin around the map. A view that equals them in one
                // direction cannot shrink without cutting into them, and the small tolerance only
                // absorbs float rounding.
                bool fitsHeight = std::fabs((t - b) - (cam->topBound - cam->bottomBound)) < 1e-3f;
                bool fitsWidth = std::fabs((r - l) - (cam->rightBound - cam->leftBound)) < 1e-3f;
                EXPECT_TRUE(fitsHeight || fitsWidth) << "view " << r - l << " x " << t - b;
                // The close view: so many tile widths across the shorter side of the screen, and a
                // tile as wide on screen before the phone turns as after.
                float tilePixels = static_cast<float>(Screen::Height()) / (2 * cam->zoomClose) * ui.tileSizeX;
                // Tile pixels are the pixels per world unit times a tile's width. With a close
                // size of 5 on a screen 1080 high that is 108 pixels per unit, so tiles one unit
                // wide would fit ten times across the shorter side.
                float shorter = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
                EXPECT_NEAR(shorter / tilePixels, ui.zoomCloseTiles, 1e-3);
                if (turn == 0) {
                    closeTilePixels = tilePixels;
                } else {
                    // Turning swaps width and height but leaves the shorter side as it was, so a
                    // tile has to keep its width in pixels.
                    EXPECT_NEAR(tilePixels, closeTilePixels, 1e-2);
                }
                // The phone turns: the far view follows.
                Screen::SetSize(Screen::Height(), Screen::Width());
                device.Step();
                // The zoom has to follow within the single frame stepped after the resize.
                EXPECT_NEAR(camera->orthographicSize, cam->zoomFar, 1e-4);
            }
            // The loaded level has to go before the next pass opens its own.
            ResetForNextLevel();
        }
    }
}

TEST_F(LevelCameraTest, TheViewStartsOverTheCentreTileOfAMapThatIsNotSquare) {
    OpenMap(GameMode::CHALLENGE_6, {1920, 1080});
    Int2 size = State().tileSize;
    // On a square map, mixing up columns and rows would give the same centre tile and go
    // unnoticed.
    ASSERT_NE(size.x, size.y);
    Vec2 centre = WorldOf(TileAt(size.x / 2, size.y / 2));
    EXPECT_FLOAT_EQ(cam->startPosX, centre.x);
    EXPECT_FLOAT_EQ(cam->startPosY, centre.y);
    EXPECT_NEAR(cam->CurrentPosition().x, centre.x, 1e-4);
    EXPECT_NEAR(cam->CurrentPosition().y, centre.y, 1e-4);
}

TEST_F(LevelCameraTest, AClosestViewWiderThanTheMapBecomesTheWholeMap) {
    ConfigUI& ui = *LevelContent::Shared().uiConfig;
    // The configuration is shared with every other level, so a copy is kept to undo the change.
    ConfigUI kept = ui;
    // Has to be changed before the map opens, because the camera's limits are read below as they
    // stand after the load.
    ui.zoomMinTiles = ui.zoomCloseTiles = 200;
    OpenMap(GameMode::CLASSIC_EASY, {1920, 1080});
    // Put back before the first check, so that a failure below cannot leave the altered values to
    // other tests.
    ui = kept;
    EXPECT_FLOAT_EQ(cam->zoomMin, cam->zoomMax);
    EXPECT_FLOAT_EQ(cam->zoomClose, cam->zoomMax);
    // With the least and the greatest size equal, even a request for 0.01 ends at the whole map.
    cam->ZoomCamera(0.01f, 0, true);
    EXPECT_FLOAT_EQ(camera->orthographicSize, cam->zoomMax);
}

TEST_F(LevelCameraTest, APressReachesTheTileUnderItOnTheLargestMapAtThreeScreenSizes) {
    for (ScreenSize screen : kScreens) {
        SCOPED_TRACE(Name(screen));
        OpenMap(GameMode::EXPLORATION_HARD, screen);
        // The camera alone: the menu's cards would catch the presses where they lie over the map,
        // and the interface withholds presses under the menu (its own tests).
        UILogic::CurrentCanvas()->mainMenuPanel->Show(false);
        device.StepSeconds(1);
        // Switched off before the camera's press switch is set, so the interface cannot withdraw
        // it again during the taps.
        UILogic::Current()->SetEnabled(false);
        cam->canPressNow = true;
        const ConfigUI& ui = *Hub()->uiConfig;
        Int2 size = State().tileSize;
        int shown = 0, hidden = 0;
        // Near the corners of each diamond, where a tap belongs to one tile and not its neighbour.
        const Vec2 spots[] = {{0.4f, 0}, {-0.4f, 0}, {0, 0.4f}, {0, -0.4f}};
        for (int x = 0; x < size.x; x += 3) {
            // Samples the map instead of tapping every tile: the first row shifts with the column,
            // so column 0 takes rows 0, 4, 8, column 3 takes 1, 5, 9 and column 6 takes 2, 6, 10.
            for (int y = (x / 3) % 3; y < size.y; y += 4) {
                Tile* tile = TileAt(x, y);
                // Rows advance by four, so a column keeps one corner. The corner changes with
                // every third sampled column: columns 0, 3 and 6 use the first, 9, 12 and 15 the
                // second.
                Vec2 spot = spots[(x + y) % 4];
                Vec2 world = WorldOf(tile) + Vec2{spot.x * ui.tileSizeX, spot.y * ui.tileSizeY};
                // The count runs on from tap to tap, so each one is judged by its difference: one
                // more for a tile that is shown, none for a hidden one.
                int before = cam->tilePresses;
                Tap(OnScreen(world));
                if (tile->gameObject()->ActiveInHierarchy()) {
                    ++shown;
                    ASSERT_EQ(cam->tilePresses, before + 1) << "tile " << x << ", " << y;
                    ASSERT_EQ(cam->lastPressedTile.Get(), tile) << "tile " << x << ", " << y;
                } else {
                    // A hidden tile is a gap: the press meets the backdrop.
                    ++hidden;
                    ASSERT_EQ(cam->tilePresses, before) << "hidden tile " << x << ", " << y;
                }
            }
        }
        // Guards the loop itself: without enough tiles of both kinds, the checks inside would
        // prove little.
        EXPECT_GT(shown, 20);
        EXPECT_GT(hidden, 5);
        ResetForNextLevel();
    }
}

TEST_F(LevelCameraTest, TheBackdropLiesBehindEveryTileAndUnderEveryCornerOfTheWidestView) {
    for (ScreenSize screen : kScreens) {
        SCOPED_TRACE(Name(screen));
        OpenMap(GameMode::EXPLORATION_HARD, screen);
        Int2 size = State().tileSize;
        auto backdropLast = [](Vec2 world) {
            // The ray starts in front of the map and runs away from the viewer. Hits come nearest
            // first, so the last one is whatever lies furthest back.
            auto hits = Physics2D::GetRayIntersectionAll({world, {world.x, world.y, -10}, {0, 0, 1}});
            // The test for an empty list comes first, since back() must not be called on one.
            return !hits.empty() && hits.back().gameObject()->GetComponent<BackPlane>() != nullptr;
        };
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                ASSERT_TRUE(backdropLast(WorldOf(TileAt(x, y)))) << "tile " << x << ", " << y;
            }
        }
        // The corners reach furthest from the map at the largest size, so a backdrop that covers
        // them here covers them at closer zooms from the same position.
        cam->ZoomCamera(cam->zoomMax, 0, true);
        for (Vec2 corner :
             {Vec2{0, 0}, Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)},
              Vec2{0, static_cast<float>(screen.height)}}) {
            Vec3 w = camera->ScreenToWorldPoint({corner.x, corner.y, 0});
            EXPECT_TRUE(backdropLast({w.x, w.y}));
        }
        ResetForNextLevel();
    }
}

TEST_F(LevelCameraTest, TheBackdropClosesTheBuildMenuAndOtherwiseDoesNothing) {
    OpenMap(GameMode::CLASSIC_NORMAL, {1920, 1080});
    ASSERT_TRUE(PlayShownMode());
    ASSERT_TRUE(CloseIntroduction());
    // The tap below is aimed through the current view, so a camera still moving or zooming would
    // carry the tile away from under it.
    device.StepUntil([this] { return !cam->IsMoving() && !cam->IsZooming(); }, 300);
    GameObject* menu = UILogic::CurrentCanvas()->buildMenu->gameObject();
    // A reference to the live list, which grows as sounds play; that is why its size is copied
    // before the taps that are to be counted.
    const auto& played = dynamic_cast<AudioLogic*>(Hub()->audioLogic.Get())->Played();
    // A selectable tile beside the tree opens the menu; the backdrop beyond the map closes it.
    Tile* sage = Hub()->tileLogic->sageTile.Get();
    Tile* beside = TileAt(sage->posX + 1, sage->posY);
    ASSERT_TRUE(beside->CanSelect());
    Tap(OnScreen(WorldOf(beside)));
    ASSERT_TRUE(menu->ActiveSelf());
    size_t sounds = played.size();
    // Brings the lower left end of the bounds into view, so that the pixel at (1, 1) shows
    // backdrop and no tile.
    cam->MoveCamera({cam->leftBound, cam->bottomBound}, 0, true);
    Tap({1, 1});
    EXPECT_FALSE(UILogic::Current()->IsBuildMenuOpen()); // closed, on its way out
    // The menu counts as closed at once, but its object stays active until it has finished going
    // out.
    device.StepSeconds(0.5f);
    EXPECT_FALSE(menu->ActiveSelf());
    // Exactly one sound for the closing press: neither a missing click nor a second one passes.
    ASSERT_EQ(played.size(), sounds + 1);
    EXPECT_EQ(played.back(), "click");
    Tap({1, 1});
    EXPECT_EQ(played.size(), sounds + 1) << "a press on the backdrop with the menu closed is silent";
}

TEST_F(LevelCameraTest, TheMapScrollsAtTheEdgesOnlyForAMouseInTheWindowWithTheMouseInterface) {
    OpenMap(GameMode::EXPLORATION_HARD, {1920, 1080});
    ASSERT_TRUE(PlayShownMode());
    ASSERT_TRUE(CloseIntroduction());
    // The helper below measures how far the view travels, so the opening camera movement must be
    // over or it would be counted as scrolling.
    device.StepUntil([this] { return !cam->IsMoving() && !cam->IsZooming(); }, 300);
    ASSERT_FALSE(Hub()->Save().mobileInterface);
    // Returns how far the view went in ten frames with the mouse at the given point. The position
    // is taken before the mouse moves, so scrolling that begins in the first frame counts too.
    auto scrolled = [this](Vec2 mouse, bool buttonHeld) {
        Vec2 before = cam->CurrentPosition();
        device.MoveMouse(mouse);
        if (buttonHeld) {
            device.MouseDown(1);
        }
        device.StepFrames(10);
        Vec2 moved = cam->CurrentPosition() - before;
        if (buttonHeld) {
            // The mouse goes back to the middle before the button is released; released at the
            // edge, it would start scrolling there. The travel has been taken already, so this
            // does not change the result.
            device.MoveMouse({960, 540});
            device.MouseUp(1);
            device.Step();
        }
        return moved;
    };
    Vec2 corner = scrolled({2, 2}, false);
    EXPECT_LT(corner.x, 0);
    EXPECT_LT(corner.y, 0) << "the bottom left corner scrolls down and left at once";
    // The middle is the control: with no edge near, the view must not drift at all.
    Vec2 middle = scrolled({960, 540}, false);
    EXPECT_EQ(middle, (Vec2{0, 0}));
    Vec2 held = scrolled({1917, 540}, true);
    EXPECT_EQ(held.x, 0) << "a held button leaves the map to the drag";
    // Out of the window across its right edge.
    device.MoveMouse({1917, 540});
    device.MouseLeave();
    device.Step();
    // Taken one frame after the mouse left, so any scrolling before that is not held against the
    // frames that follow.
    Vec2 outside = cam->CurrentPosition();
    device.StepFrames(10);
    EXPECT_EQ(cam->CurrentPosition(), outside) << "a mouse that left the window at the edge scrolls nothing";
    Hub()->Save().mobileInterface = true;
    EXPECT_EQ(scrolled({1917, 540}, false), (Vec2{0, 0})) << "the touch interface has no edge scrolling";
    Hub()->Save().mobileInterface = false;
    // The same spot scrolls again once the setting is back, so the zeros above came from the held
    // button, the absent mouse and the touch interface, and not from a view already at its right
    // bound.
    EXPECT_GT(scrolled({1917, 540}, false).x, 0);
}

} // namespace
} // namespace sw
