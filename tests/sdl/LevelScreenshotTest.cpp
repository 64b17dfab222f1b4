#include "combat/DarkBarracks.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/draw/PixelImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "platform/ui/Button.h"
#include "resources/ResourceLogic.h"
#include "scene/LevelScene.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

#include "sdl/WindowSheet.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

namespace sw {
namespace {

struct Size {
    int width;
    int height;
};

// A real level drawn off screen: the map after the player has grown a small network and a dark
// barracks has arrived, fought over for a while. Saved next to the test for a person to look at,
// and checked for what a player needs to see: more than plain ground, the structures of both
// sides, the roots.
class LevelScreenshotTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        scratch.emplace("shot");
        folder = scratch->Path();
        Application::SetDataFolder(folder.string());
        Prefs::Reload();
        Random::Seed(3);
    }
    void TearDown() override {
        SaveData::ClearSavedGame();
        Engine::Get().Reset();
        Engine::Get().SetDevice(nullptr);
        device.Close();
        scratch.reset();
    }

    // Frames before the picture run without drawing: the screen's size stays what the window set.
    bool Step(const std::function<bool()>& until, int maxFrames) {
        return test::StepFramesUntil(until, maxFrames);
    }
    void StepSeconds(float seconds) { test::StepFrameSeconds(seconds); }

    // Grows roots to the nearest deposits and builds on them and beside the tree.
    void GrowANetwork() {
        LevelHub* hub = Hub();
        TileLogic& grid = *hub->tileLogic;
        // The stock is topped up before each build: the test is about the look, not the economy.
        auto topUp = [hub] {
            hub->resourceLogic->availableResources = {999, 999, 999};
        };
        Tile* sage = grid.sageTile.Get();
        ASSERT_NE(sage, nullptr);
        const TileType deposits[] = {TileType::WATER_AVAILABLE, TileType::NUTRIENT_AVAILABLE,
                                     TileType::SEEDER_AVAILABLE};
        for (TileType deposit : deposits) {
            Tile* best = nullptr;
            int bestD = 1000;
            for (auto& column : grid.tiles) {
                for (Tile* t : column) {
                    int d = std::abs(t->posX - sage->posX) + std::abs(t->posY - sage->posY);
                    if (t->type == deposit && t->gameObject()->ActiveSelf() && d < bestD) {
                        best = t;
                        bestD = d;
                    }
                }
            }
            if (best == nullptr) {
                continue;
            }
            TileType built = deposit == TileType::WATER_AVAILABLE      ? TileType::WATER_EXTRACTOR
                             : deposit == TileType::NUTRIENT_AVAILABLE ? TileType::NUTRIENT_EXTRACTOR
                                                                       : TileType::SEEDER;
            auto path = grid.FindPathToClosestFriendlyStructure(best);
            topUp();
            best->Build(built, path ? &*path : nullptr, best);
            StepSeconds(4);
        }
        // Towers and a barracks on open ground a little away from the tree.
        const TileType kinds[] = {TileType::PROTECTOR, TileType::BARRACKS, TileType::PROTECTOR};
        for (TileType kind : kinds) {
            Tile* spot = nullptr;
            topUp();
            for (auto& column : grid.tiles) {
                for (Tile* t : column) {
                    int d = std::abs(t->posX - sage->posX) + std::abs(t->posY - sage->posY);
                    if (spot == nullptr && d >= 2 && d <= 3 && t->type == TileType::EMPTY &&
                        t->gameObject()->ActiveSelf() && t->CanBuild(kind, nullptr, t) == 2 &&
                        !grid.delayBuild.ContainsTile(t)) {
                        spot = t;
                    }
                }
            }
            if (spot != nullptr) {
                auto path = grid.FindPathToClosestFriendlyStructure(spot);
                spot->Build(kind, path ? &*path : nullptr, spot);
                StepSeconds(3);
            }
        }
    }

    SdlDevice device;
    std::filesystem::path folder;
    std::optional<test::ScratchFolder> scratch;
};

// Colours quantised to 5 bits a channel.
uint32_t Quantised(const Color& c) {
    auto q = [](float v) {
        return static_cast<uint32_t>(std::lround(v * 31.f));
    };
    return q(c.r) << 10 | q(c.g) << 5 | q(c.b);
}

TEST_P(LevelScreenshotTest, ALevelInPlayShowsItsStructuresRootsAndBothSides) {
    Size size = GetParam();
    SdlDevice::Options o;
    o.width = size.width;
    o.height = size.height;
    o.hidden = true;
    o.audio = false;
    ASSERT_TRUE(device.Open(o));
    Engine& engine = Engine::Get();
    engine.Reset();
    engine.SetDevice(nullptr);
    LevelScene::Register();
    engine.Scenes().LoadScene(LevelScene::kName);
    Hub()->levelLogic->startMode = GameMode::DEFEND_NORMAL;
    ASSERT_TRUE(Step(
        [] {
            CanvasLogic* c = UILogic::CurrentCanvas();
            return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
        },
        3000));
    GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
    panel->SelectGameMode(Hub()->State().gameMode, true);
    panel->SelectGameModeAndPlay();
    ASSERT_TRUE(Step([] { return Hub()->State().gameStarted; }, 3000));
    // The introduction and the first dialog read: their buttons pressed once they are up.
    for (int dialogs = 0; dialogs < 2; ++dialogs) {
        Button* next = nullptr;
        ASSERT_TRUE(Step(
            [&next] {
                next = UILogic::CurrentCanvas()->tutorialPanel->ShownDialogButton();
                return next != nullptr;
            },
            300));
        next->Click();
    }
    GrowANetwork();
    DarkBarracks* arrival = Hub()->tileLogic->GenerateDarkBarracksTile();
    ASSERT_NE(arrival, nullptr);
    Tile* dark = arrival->parentTile.Get();
    StepSeconds(25);

    Tile* sage = Hub()->tileLogic->sageTile.Get();
    ASSERT_NE(sage, nullptr);
    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    // The tree and the arrival in one view, close enough to tell the buildings apart.
    Vec3 a = sage->gameObject()->Position(), b = dark->gameObject()->Position();
    float halfHeight = std::abs(a.y - b.y) / 2 + 1.6f, halfWidth = std::abs(a.x - b.x) / 2 + 1.2f;
    cam->orthographicSize = std::max({3.f, halfHeight, halfWidth / cam->Aspect()});
    cam->gameObject()->localPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2 + 0.5f,
                                        cam->gameObject()->localPosition.z};

    std::string path = "level-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    engine.SetDevice(&device);
    device.RequestScreenshot(path);
    engine.Frame(1.0 / 30);
    ASSERT_TRUE(device.ScreenshotSaved());
    PixelImage img = PixelImage::LoadPng(path);
    ASSERT_EQ(img.Width(), size.width);

    std::set<uint32_t> colours;
    int grass = 0, roots = 0;
    for (int y = 0; y < img.Height(); y += 2) {
        for (int x = 0; x < img.Width(); x += 2) {
            Color c = img.GetPixel(x, y);
            colours.insert(Quantised(c));
            grass += c.g > c.r + 0.1f && c.g > c.b + 0.25f;
            // The roots are drawn nearly white, brighter than any ground.
            roots += c.r > 0.88f && c.g > 0.84f && c.b > 0.74f;
        }
    }
    int samples = (img.Width() / 2) * (img.Height() / 2);
    EXPECT_GT(colours.size(), 600u) << "more than plain ground";
    EXPECT_GT(grass, samples / 50) << "the network's ground is green";
    EXPECT_GT(roots, samples / 2000) << "roots run between the tiles";

    // Each side's tree or barracks is drawn where it stands, in its colours: a golden tree for the
    // player, a pale violet barracks for the dark side (its ground is a deeper violet).
    float pixelsPerUnit = static_cast<float>(img.Height()) / (2 * cam->orthographicSize);
    auto countAbove = [&](const Tile& t, const std::function<bool(const Color&)>& looks) {
        Vec3 p = cam->WorldToScreenPoint(t.gameObject()->Position() + Vec3{0, 0.5f, 0});
        // Both count rows from the bottom.
        int cx = static_cast<int>(p.x), cy = static_cast<int>(p.y);
        int r = static_cast<int>(0.35f * pixelsPerUnit);
        int n = 0;
        for (int y = std::max(0, cy - r); y < std::min(img.Height(), cy + r); ++y) {
            for (int x = std::max(0, cx - r); x < std::min(img.Width(), cx + r); ++x) {
                n += looks(img.GetPixel(x, y));
            }
        }
        return n * 10 > r * r; // a tenth of the box around the building's middle
    };
    EXPECT_TRUE(countAbove(*sage, [](const Color& c) { return c.r > 0.7f && c.g > 0.55f && c.b < 0.45f; }))
        << "the tree";
    EXPECT_TRUE(countAbove(*dark, [](const Color& c) {
        return c.b > 0.62f && c.g > 0.42f && c.b > c.g + 0.12f;
    })) << "the dark barracks";
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelScreenshotTest,
                         ::testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{390, 844}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace sw
