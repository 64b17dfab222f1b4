#pragma once
// The scene of the frame benchmarks: the largest map (EXPLORATION_HARD), all eight dark barracks
// arrived, a ring of towers and barracks round the tree, and about 300 units of both sides on the
// map; the drawn benchmarks also show every tile. Before each measured frame Keep heals every
// structure and refills both sides, so that the fight never thins out and the level never ends.
// Header only: the headless and the window's benchmarks and the browser's benchmark page build it.
#include "combat/DarkHeavy.h"
#include "combat/DarkSoldier.h"
#include "combat/Heavy.h"
#include "combat/Soldier.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "scene/LevelScene.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace sw::bench {

class FightStage {
public:
    static constexpr int kUnitsPerSide = 150;

    // Loads the level scene and plays it into the fight, running `frame` (one engine frame) as
    // often as it takes; `showAll` shows every tile of the map, not only the roads. False when the
    // level never started.
    bool Build(const std::function<void()>& frame, bool showAll) {
        auto until = [&frame](const std::function<bool()>& done, int most) {
            for (int i = 0; i < most && !done(); ++i) {
                frame();
            }
            return done();
        };
        LevelScene::Register();
        Engine::Get().Scenes().LoadScene(LevelScene::kName);
        Hub()->levelLogic->startMode = GameMode::EXPLORATION_HARD;
        if (!until(
                [] {
                    CanvasLogic* c = UILogic::CurrentCanvas();
                    return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
                },
                30 * 600)) {
            return false;
        }
        GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
        panel->SelectGameMode(Hub()->State().gameMode, true);
        panel->SelectGameModeAndPlay();
        if (!until([] { return Hub()->State().gameStarted; }, 30 * 60)) {
            return false;
        }
        // The mode's opening card goes as a player sends it away, so that the play view is measured.
        if (!until(
                [] {
                    TutorialPanel* t = UILogic::CurrentCanvas()->tutorialPanel.Get();
                    return t != nullptr && t->IntroUp();
                },
                30 * 10)) {
            return false;
        }
        UILogic::CurrentCanvas()->tutorialPanel->IntroContinueButton();
        until([] { return !UILogic::CurrentCanvas()->tutorialPanel->IntroUp(); }, 30 * 10);
        LevelGameState& s = Hub()->State();
        // Every arrival at once, one a frame.
        s.constructed.roots = 1;
        s.spawnTime = 1e6f;
        for (size_t i = 0; i <= s.arriveList.size(); ++i) {
            frame();
        }
        TileLogic& grid = *Hub()->tileLogic;
        for (auto& column : grid.tiles) {
            for (Tile* t : column) {
                if (showAll) {
                    t->inRoad = !IsHiddenType(t->type);
                }
                if (t->type == TileType::DARK_BARRACKS) {
                    darkSpots.push_back(t);
                }
            }
        }
        if (showAll) {
            grid.ShowTilesOnRoad();
        }
        // The defence: every free road tile within two of the tree, towers and barracks in turn.
        Tile* sage = grid.sageTile.Get();
        int k = 0;
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                Tile* t = grid.GetTile(sage->posX + dx, sage->posY + dy);
                if (t != nullptr && t != sage && t->inRoad && t->type == TileType::EMPTY) {
                    t->TransformTileTo(k++ % 3 == 2 ? TileType::BARRACKS : TileType::PROTECTOR, false);
                    friendlySpots.push_back(t);
                }
            }
        }
        // Let the armies meet.
        for (int i = 0; i < 30 * 20; ++i) {
            Keep();
            frame();
        }
        return !darkSpots.empty() && !friendlySpots.empty();
    }

    // The whole map in view, as a player zoomed all the way out sees it.
    static void ShowWholeMap() {
        Camera* cam = Camera::Main();
        TileLogic& grid = *Hub()->tileLogic;
        if (cam == nullptr || !grid.centerTile) {
            return;
        }
        Vec3 c = grid.centerTile->gameObject()->Position();
        cam->gameObject()->localPosition = {c.x, c.y, cam->gameObject()->localPosition.z};
        float w = static_cast<float>(Hub()->State().tileSize.x);
        cam->orthographicSize = std::max(w * 0.25f + 1, w * 0.5f / cam->Aspect() + 1);
    }

    // Before each frame: every structure back to full health, both sides back to strength.
    void Keep() {
        TileLogic& grid = *Hub()->tileLogic;
        for (auto& column : grid.tiles) {
            for (Tile* t : column) {
                if (t->alive) {
                    t->health = t->maxHealth;
                }
            }
        }
        UnitLogic& units = *Hub()->unitLogic;
        const SpawnedUnits& n = units.spawnedUnits;
        while (n.darkSoldiers + n.darkHeavies < kUnitsPerSide && !darkSpots.empty()) {
            Tile* at = darkSpots[static_cast<size_t>(Random::Range(0, static_cast<int>(darkSpots.size())))];
            Place(Random::Value() < 0.25f ? static_cast<Unit*>(units.GetDarkHeavy(false))
                                          : static_cast<Unit*>(units.GetDarkSoldier(false)),
                  at);
        }
        while (n.soldiers + n.heavies < kUnitsPerSide && !friendlySpots.empty()) {
            Tile* at =
                friendlySpots[static_cast<size_t>(Random::Range(0, static_cast<int>(friendlySpots.size())))];
            Place(Random::Value() < 0.25f ? static_cast<Unit*>(units.GetHeavy(false))
                                          : static_cast<Unit*>(units.GetSoldier(false)),
                  at);
        }
    }

    size_t DarkSpots() const { return darkSpots.size(); }
    size_t FriendlySpots() const { return friendlySpots.size(); }

    int Units() const {
        const SpawnedUnits& n = Hub()->unitLogic->spawnedUnits;
        return n.soldiers + n.heavies + n.darkSoldiers + n.darkHeavies;
    }

private:
    static void Place(Unit* u, Tile* t) {
        Vec3 p = t->gameObject()->Position();
        u->gameObject()->SetPosition({p.x, p.y - 0.2f, u->gameObject()->Position().z});
        u->standingTile = Ref<Tile>(t);
    }

    std::vector<Tile*> darkSpots;
    std::vector<Tile*> friendlySpots;
};

} // namespace sw::bench
