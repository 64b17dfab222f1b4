/*
 * Decides which tiles the automatic player may build on, through tests that narrow step by step:
 * Open, then Free for a bare tile, then RootSite for one that also touches the network. A null
 * tile fails all three. NearestRootSite runs the strictest test over the whole grid on each call
 * and keeps no result between calls.
 */
#include "autoplayer/BuildSites.h"

#include "core/LevelHub.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace sw {

float BuildSites::Distance(const ArrayPosition& a, const ArrayPosition& b) {
    auto di = static_cast<float>(a.i - b.i);
    auto dj = static_cast<float>(a.j - b.j);
    return std::sqrt(di * di + dj * dj);
}

ArrayPosition BuildSites::PositionOf(const Tile& t) {
    return {t.posX, t.posY};
}

bool BuildSites::Open(const Tile* t) {
    return t != nullptr && t->inRoad && !IsHiddenType(t->type) && t->gameObject()->ActiveInHierarchy() &&
           !t->IsEnemyTile() && !Hub()->tileLogic->delayBuild.ContainsTile(t);
}

bool BuildSites::Free(const Tile* t) {
    return t != nullptr && t->type == TileType::EMPTY && Open(t);
}

bool BuildSites::RootSite(const Tile* t) {
    return Free(t) && t->IsConnected(true);
}

Tile* BuildSites::NearestRootSite(const TileLogic& grid, const ArrayPosition& to, float limit) {
    Tile* best = nullptr;
    // Starting from the limit lets one comparison both reject tiles too far away and keep the
    // nearest: with a limit of 100, a tile at exactly 100 is not taken.
    float bestDistance = limit;
    for (int i = 0; i < grid.SizeX(); ++i) {
        for (int j = 0; j < grid.SizeY(); ++j) {
            Tile* t = grid.GetTile(i, j);
            if (!RootSite(t)) {
                continue;
            }
            float d = Distance({i, j}, to);
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
    }
    return best;
}

} // namespace sw
