#pragma once

#include "support/EngineFixture.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace sw::test {

// A bare tile grid with the little of the level the tile rules read: the state (in a level logic
// that sleeps on an inactive object) and a default tuning. Enough for paths, roads and connection.
class GridFixture : public EngineFixture {
protected:
    void MakeGrid(int w, int h, bool allInRoad = true) {
        hub = GameObject::Create("LevelHub")->AddComponent<LevelHub>();
        hub->levelConfig = &config;
        GameObject* dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        hub->levelLogic =
            Ref<LevelLogic>(GameObject::Create("LevelLogic", dormant)->AddComponent<LevelLogic>());
        GameObject* g = GameObject::Create("TileLogic");
        grid = g->AddComponent<TileLogic>();
        hub->tileLogic = Ref<TileLogic>(grid);
        grid->tiles.assign(static_cast<size_t>(w), {});
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                GameObject* tg = GameObject::Create("Tile", g);
                Tile* t = tg->AddComponent<Tile>();
                t->posX = x;
                t->posY = y;
                t->inRoad = allInRoad;
                grid->tiles[static_cast<size_t>(x)].push_back(t);
            }
        }
    }
    Tile* At(int x, int y) const { return grid->GetTile(x, y); }
    static std::string Str(const std::optional<TileLogic::Path>& p) {
        if (!p) {
            return "none";
        }
        std::string s;
        for (const Tile* t : *p) {
            s += "(" + std::to_string(t->posX) + "," + std::to_string(t->posY) + ")";
        }
        return s;
    }

    ConfigLevel config;
    LevelHub* hub = nullptr;
    TileLogic* grid = nullptr;
};

} // namespace sw::test
