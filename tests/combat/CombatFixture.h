#pragma once

#include "support/EngineFixture.h"

#include "combat/ConfigUnits.h"
#include "combat/DarkHeavy.h"
#include "combat/DarkSoldier.h"
#include "combat/Heavy.h"
#include "combat/Soldier.h"
#include "combat/UnitLogic.h"
#include "core/LevelContent.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "presentation/AudioLogic.h"
#include "presentation/ParticleLogic.h"
#include "scene/LevelScene.h"
#include "ui/SlicedFillBar.h"

#include <cmath>
#include <string>

namespace sw::test {

// A running game on a small road grid, without the level around it: the hub with the shipped
// tuning (a copy the test may change), the tile grid laid out as the level lays it out, the unit
// logic, and the game clock started.
class CombatFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const LevelContent& content = LevelContent::Shared();
        level = *content.levelConfig;
        ui = *content.uiConfig;
        units = *content.unitsConfig;
        // Structures neither decay nor heal by themselves here: every change of health is the fight's.
        level.decay_amount = 0;
        level.regeneration_amount = 0;
        LevelScene::RegisterTemplates();
        hub = GameObject::Create("LevelHub")->AddComponent<LevelHub>();
        hub->levelConfig = &level;
        hub->uiConfig = &ui;
        hub->unitsConfig = &units;
        // The level logic only holds the state here: its object stays inactive, so it never runs.
        GameObject* levelObject = GameObject::Create("LevelLogic");
        levelObject->SetActive(false);
        hub->levelLogic = Ref<LevelLogic>(levelObject->AddComponent<LevelLogic>());
        hub->audioLogic = Ref<AudioLogic>(GameObject::Create("AudioLogic")->AddComponent<AudioLogic>());
        hub->particleLogic =
            Ref<ParticleLogic>(GameObject::Create("ParticleLogic")->AddComponent<ParticleLogic>());
        hub->unitLogic = Ref<UnitLogic>(GameObject::Create("UnitLogic")->AddComponent<UnitLogic>());
        State().gameMode = GameMode::DEFEND_NORMAL;
    }

    // A w × h grid of shown road tiles, placed as the level places them.
    void MakeGrid(int w, int h) {
        GameObject* g = GameObject::Create("TileLogic");
        grid = g->AddComponent<TileLogic>();
        hub->tileLogic = Ref<TileLogic>(grid);
        State().tileSize = {w, h};
        grid->tiles.assign(static_cast<size_t>(w), {});
        for (int i = 0; i < w; ++i) {
            for (int j = 0; j < h; ++j) {
                Tile* t = Templates::Instantiate(grid->prefabTile, g)->GetComponent<Tile>();
                t->posX = i;
                t->posY = j;
                t->inRoad = true;
                t->standingTile = Ref<Tile>(t);
                float x = ui.tileSizeX * 0.5f + ui.tileXStartOffset * static_cast<float>(j) +
                          ui.tileXStepOffset * static_cast<float>(i);
                float y = ui.tileSizeY * static_cast<float>(w) * 0.5f +
                          ui.tileYStartOffset * static_cast<float>(i) +
                          ui.tileYStepOffset * static_cast<float>(j);
                t->gameObject()->localPosition = {x, y, std::floor(10 * y)};
                t->SetOrderInLayer(Utility::GetSortingOrder(y));
                grid->tiles[static_cast<size_t>(i)].push_back(t);
            }
        }
        grid->centerTile = Ref<Tile>(At(w / 2, h / 2));
    }

    void Start() { State().gameStarted = true; }
    LevelGameState& State() { return hub->levelLogic->state; }
    UnitLogic& Units() { return *hub->unitLogic; }
    Tile* At(int x, int y) const { return grid->GetTile(x, y); }

    // Turns a tile into a structure at full health `life` (the health by type comes with the tile
    // rules; the fight only needs some).
    Tile* Build(int x, int y, TileType type, float life = 100) {
        Tile* t = At(x, y);
        t->TransformTileTo(type, true);
        t->health = t->maxHealth = life;
        return t;
    }

    // A unit of the kind, alive at once, standing in the middle of tile (x, y).
    template <class T>
    T* Put(int x, int y) {
        Unit* u = nullptr;
        if constexpr (std::is_same_v<T, Soldier>) {
            u = Units().GetSoldier(true);
        } else if constexpr (std::is_same_v<T, Heavy>) {
            u = Units().GetHeavy(true);
        } else if constexpr (std::is_same_v<T, DarkSoldier>) {
            u = Units().GetDarkSoldier(true);
        } else {
            u = Units().GetDarkHeavy(true);
        }
        Tile* t = At(x, y);
        Vec3 p = t->gameObject()->Position();
        u->gameObject()->SetPosition({p.x, p.y, 0});
        u->standingTile = Ref<Tile>(t);
        return static_cast<T*>(u);
    }

    int CountRequests(const GameElement* e) const {
        int n = 0;
        for (const FindTargetElement& r : hub->unitLogic->findTargetQueue) {
            n += r.element == e ? 1 : 0;
        }
        return n;
    }

    // Frames until the predicate holds; false when `seconds` of game time ran out first.
    template <class P>
    bool StepUntil(P predicate, float seconds) {
        return device.StepUntil(predicate, static_cast<int>(seconds * 30) + 1);
    }

    ConfigLevel level;
    ConfigUI ui;
    ConfigUnits units;
    LevelHub* hub = nullptr;
    TileLogic* grid = nullptr;
};

} // namespace sw::test
