/*
 * Plans where the automatic player answers one arrival: a first point chosen in the constructor,
 * then further points added one at a time. Expand appends a point and raises its counter, and
 * ActualPosition reads the latest point from those counters. The point then ends in one of two
 * ways: Finish keeps it, DropExpansion takes it back. The points and both counters must change
 * together, or ActualPosition would name the wrong tile.
 */
#include "autoplayer/ProtectorPlan.h"

#include "autoplayer/BuildSites.h"
#include "combat/DarkBarracks.h"
#include "core/EnemyMarker.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/GameObject.h"

namespace sw {

namespace {

// Tiles from the arrival toward the centre on each axis.
constexpr int32_t kTowardCentre = 6;

bool ProtectorStands(const Tile* t) {
    return t != nullptr && (t->type == TileType::PROTECTOR || t->type == TileType::PURIFY) &&
           t->gameObject()->CompareTag("Friendly");
}

int32_t Toward(int32_t from, int32_t centre) {
    return from == centre ? 0 : (from < centre ? kTowardCentre : -kTowardCentre);
}

} // namespace

ProtectorPlan::ProtectorPlan(const Ref<EnemyMarker>& marker, ArrayPosition arrival, const TileLogic& grid)
    : enemyMarker(marker), origin(arrival) {
    positions.push_back(FirstPoint(grid));
}

ArrayPosition ProtectorPlan::ActualPosition() const {
    // One protector and no barracks give index 0; two protectors and one barracks give index 2. A
    // default-built plan has no positions, so index 0 is already out of range and the answer is
    // None.
    auto k = static_cast<size_t>(expandedTimes + expandedAttack - 1);
    return k < positions.size() ? positions[k] : ArrayPosition::None();
}

ArrayPosition ProtectorPlan::FirstPoint(const TileLogic& grid) const {
    const Tile* near = BuildSites::NearestRootSite(grid, origin, kNearLimit);
    const Tile* centre = grid.centerTile.Get();
    ArrayPosition p = origin;
    if (centre != nullptr) {
        p = {origin.i + Toward(origin.i, centre->posX), origin.j + Toward(origin.j, centre->posY)};
    }
    std::optional<ArrayPosition> q = GetValidPositionOrigin(p, grid);
    float nearDistance =
        near != nullptr ? BuildSites::Distance(BuildSites::PositionOf(*near), origin) : kNearLimit;
    // A tie goes to the root site, which the network can reach now. Without a root site the limit
    // stands in for its distance, so the point toward the centre wins.
    if (q && BuildSites::Distance(*q, origin) < nearDistance) {
        return *q;
    }
    return near != nullptr ? BuildSites::PositionOf(*near) : ArrayPosition::None();
}

std::optional<ArrayPosition> ProtectorPlan::GetValidPositionOrigin(ArrayPosition p, const TileLogic& grid) {
    const ArrayPosition candidates[] = {p, {p.i - 1, p.j - 1}, {p.i - 1, p.j}, {p.i, p.j - 1}};
    for (const ArrayPosition& c : candidates) {
        const Tile* t = grid.GetTile(c.i, c.j);
        if (BuildSites::Free(t) || ProtectorStands(t)) {
            return c;
        }
    }
    return std::nullopt;
}

bool ProtectorPlan::HasLessOffspring() const {
    const EnemyMarker* marker = enemyMarker.Get();
    if (marker == nullptr) {
        return false;
    }
    if (marker->count != 1) {
        return expandedTimes < marker->count;
    }
    // A group of one grows a second protector once its barracks has sent two units. The marker's
    // tile may have lost its barracks, or hold one of another group.
    const Tile* t = marker->tile.Get();
    const DarkBarracks* db = t != nullptr ? t->darkBarracks.Get() : nullptr;
    return db != nullptr && db->enemyMarker.Get() == marker && db->interval > 2 && expandedTimes == 1;
}

std::optional<ArrayPosition> ProtectorPlan::FindExpansion(const TileLogic& grid) const {
    // Ring 1 is tried around the points before ring 2, and straight neighbours before diagonal
    // ones. Ring 2 holds only eight tiles: around (5, 5) it tries (5, 7) and (7, 7) but not (6,
    // 7).
    for (int32_t r = 1; r <= 2; ++r) {
        const ArrayPosition offsets[] = {{-r, 0}, {0, r}, {r, 0},  {0, -r},
                                         {-r, r}, {r, r}, {r, -r}, {-r, -r}};
        for (int32_t k = 0; k < expandedTimes && k < static_cast<int32_t>(positions.size()); ++k) {
            const ArrayPosition& at = positions[static_cast<size_t>(k)];
            if (at.IsNone()) {
                continue;
            }
            for (const ArrayPosition& o : offsets) {
                ArrayPosition c{at.i + o.i, at.j + o.j};
                if (BuildSites::Free(grid.GetTile(c.i, c.j))) {
                    return c;
                }
            }
        }
    }
    return std::nullopt;
}

bool ProtectorPlan::Expand(bool warTree, const TileLogic& grid) {
    // Only one point is added at a time. A call during an expansion returns true for the one under
    // way, whichever kind was asked for.
    if (expanding) {
        return true;
    }
    std::optional<ArrayPosition> found = FindExpansion(grid);
    if (!found) {
        return false;
    }
    expanding = true;
    positions.push_back(*found);
    if (warTree) {
        expandingAttack = true;
        expandedAttack += 1;
    } else {
        expandedTimes += 1;
    }
    return true;
}

void ProtectorPlan::DropExpansion() {
    // The first point is not an expansion, so it is never removed here. The last entry is the one
    // to drop because Expand adds no second point while one is pending.
    if (!expanding || positions.size() <= 1) {
        return;
    }
    positions.pop_back();
    if (expandingAttack) {
        expandedAttack -= 1;
    } else {
        expandedTimes -= 1;
    }
    expanding = false;
    expandingAttack = false;
}

void ProtectorPlan::Finish() {
    // The first call only records the first protector. A later call closes the expansion and
    // leaves its point and counter in place, which lets Expand add the next one.
    if (!built) {
        built = true;
    } else if (expanding) {
        expanding = false;
        expandingAttack = false;
    }
}

} // namespace sw
