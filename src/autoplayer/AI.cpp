/*
 * Plays the player's side by itself, with at most one build per timed decision. Update runs the
 * clock and calls Decide, which refreshes the deposit lists, then starts a plan for a new arrival
 * or walks a fixed priority order over plans and deposits. Plan, GrowToward and LookFor choose a
 * tile and build through TryBuild. The Outcome they return steers the walk: NOTHING passes on to
 * the next action, while BUILT and WAITING end the decision. Plan k answers entry k of
 * darkBarracksTiles, so that list must keep its order and its empty entries.
 */
#include "autoplayer/AI.h"

#include "autoplayer/BuildSites.h"
#include "combat/DarkBarracks.h"
#include "core/EnemyMarker.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "resources/ResourceLogic.h"

#include <algorithm>

namespace sw {

namespace {

// Below this many seeds a known seed deposit comes before growing a plan.
constexpr float kLowSeeds = 2;
// Roots toward a deposit start from the nearest site nearer than this.
constexpr float kRootsLimit = 1000;

const std::vector<Ref<EnemyMarker>>* Markers() {
    return &Hub()->State().enemyMarkers;
}

// Returns null when no marker has the id; empty references in the list are skipped.
EnemyMarker* MarkerWithId(int32_t id) {
    if (const auto* markers = Markers()) {
        for (const Ref<EnemyMarker>& m : *markers) {
            if (m && m->id == id) {
                return m.Get();
            }
        }
    }
    return nullptr;
}

// Tells whether a planned point needs no more work. A purifier on a protector's point counts as
// done, but a barracks point accepts only a barracks.
bool StandsPlanned(const Tile* t, TileType planned) {
    if (t == nullptr || !t->gameObject()->CompareTag("Friendly")) {
        return false;
    }
    return planned == TileType::BARRACKS ? t->type == TileType::BARRACKS
                                         : t->type == TileType::PROTECTOR || t->type == TileType::PURIFY;
}

} // namespace

// Plans are not restored with a loaded level: the count restarts at 0 and Decide starts one plan
// per decision until it catches up, so three earlier arrivals take three decisions. cycle and
// anyMode keep their values.
void AI::Init() {
    time = 0;
    protectorsSpawned = 0;
    barrackLimit = 2;
    protectors = {};
    waterTiles.clear();
    nutrientTiles.clear();
    seedTiles.clear();
    darkBarracksTiles.clear();
    stats = AIStats{};
    restoreArrivals = Hub()->State().loaded;
}

// The position in the list is the arrival's index, which StartNewProtector uses to pick the
// barracks for a plan, so entries must be added in arrival order and not erased singly.
void AI::DarkBarracksArrived(DarkBarracks* barracks) {
    darkBarracksTiles.push_back(Ref<DarkBarracks>(barracks));
}

void AI::Update() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    // The component switches itself off in other modes, so IsPlaying turns false as well.
    if (s.gameMode != GameMode::CLASSIC_NORMAL && !anyMode) {
        SetEnabled(false);
        return;
    }
    if (!s.gameStarted) {
        return;
    }
    // A deciding frame does not add its own delta. With frames of 0.2 and a cycle of 0.5, three
    // frames bring time to 0.6; the fourth decides and leaves 0.1, so the surplus carries over.
    if (time > cycle) {
        Decide();
        time -= cycle;
    } else {
        time += hub->DeltaTime();
    }
}

void AI::RestoreArrivals() {
    // A restored level keeps its arrivals' markers (in id order, the arrival order) but not the
    // list: each entry is the barracks standing on its marker's tile, if one does.
    restoreArrivals = false;
    std::vector<EnemyMarker*> markers;
    if (const auto* all = Markers()) {
        for (const Ref<EnemyMarker>& m : *all) {
            if (m) {
                markers.push_back(m.Get());
            }
        }
    }
    // Ids give the arrival order, which the order of the marker list need not match.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const EnemyMarker* a, const EnemyMarker* b) { return a->id < b->id; });
    // Clearing first keeps an arrival reported before this first decision from being listed twice.
    darkBarracksTiles.clear();
    for (const EnemyMarker* m : markers) {
        const Tile* t = m->tile.Get();
        DarkBarracks* db = t != nullptr ? t->darkBarracks.Get() : nullptr;
        // The barracks must point back to this marker, or it belongs to another arrival. An empty
        // entry is still pushed, because skipping it would shift the index of every later arrival.
        darkBarracksTiles.push_back(db != nullptr && db->enemyMarker.Get() == m ? Ref<DarkBarracks>(db)
                                                                                : Ref<DarkBarracks>());
    }
}

void AI::RebuildDeposits() {
    const TileLogic& grid = *Hub()->tileLogic;
    waterTiles.clear();
    nutrientTiles.clear();
    seedTiles.clear();
    // Scan order decides priority later: LookFor tries connected deposits from the front, so a
    // lower i wins, then a lower j.
    for (int i = 0; i < grid.SizeX(); ++i) {
        for (int j = 0; j < grid.SizeY(); ++j) {
            const Tile* t = grid.GetTile(i, j);
            // A deposit on enemy ground or off the shown road is out of the player's reach.
            if (t == nullptr || !BuildSites::Open(t)) {
                continue;
            }
            switch (t->type) {
            case TileType::WATER_AVAILABLE:
                waterTiles.emplace_back(i, j);
                break;
            case TileType::NUTRIENT_AVAILABLE:
                nutrientTiles.emplace_back(i, j);
                break;
            case TileType::SEEDER_AVAILABLE:
                seedTiles.emplace_back(i, j);
                break;
            default:
                break;
            }
        }
    }
}

void AI::Decide() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    stats.decisions += 1;
    // Must run before the test for a new plan below, which reads the size of darkBarracksTiles.
    if (restoreArrivals) {
        RestoreArrivals();
    }
    RebuildDeposits();

    // Both pointers take the earliest plan that fits, so older arrivals are answered first. One
    // plan may be both unbuilt and growing.
    ProtectorPlan* unbuilt = nullptr;
    ProtectorPlan* growing = nullptr;
    for (int32_t k = 0; k < protectorsSpawned; ++k) {
        ProtectorPlan& p = protectors[static_cast<size_t>(k)];
        if (unbuilt == nullptr && !p.built) {
            unbuilt = &p;
        }
        if (growing == nullptr && (p.HasLessOffspring() || p.expanding)) {
            growing = &p;
        }
    }
    ProtectorPlan* war = nullptr;
    if (s.unlockedStructures.barracks) {
        // Runs from the newest plan back. With barrackLimit 2, a plan with expandedTimes 1
        // qualifies while its expandedAttack is below 3. If none qualifies, the limit rises now
        // and the search succeeds at a later decision at the earliest.
        for (int32_t k = protectorsSpawned - 1; k >= 0 && war == nullptr; --k) {
            ProtectorPlan& p = protectors[static_cast<size_t>(k)];
            if (p.expandedAttack < barrackLimit + p.expandedTimes) {
                war = &p;
            }
        }
        if (war == nullptr) {
            barrackLimit += 1;
        }
    }

    // A plan is due for every arrival the list holds, up to the number of plans.
    if (protectorsSpawned < s.darkkBarracksSpawned &&
        static_cast<size_t>(s.darkkBarracksSpawned) <= s.arriveList.size() &&
        static_cast<size_t>(protectorsSpawned) < darkBarracksTiles.size() && protectorsSpawned < kMaxPlans) {
        // StartNewProtector raises the count, hence the index minus one. The decision ends here
        // whatever Plan returns.
        StartNewProtector();
        Plan(protectors[static_cast<size_t>(protectorsSpawned - 1)]);
        return;
    }
    // WAITING also returns, so the stock is left to build up for this plan and is not spent on a
    // later action.
    if (unbuilt != nullptr && Plan(*unbuilt) != Outcome::NOTHING) {
        return;
    }
    const MapResources& stock = hub->resourceLogic->availableResources;
    if (!seedTiles.empty() && stock.seeds <= kLowSeeds &&
        LookFor(seedTiles, TileType::SEEDER_AVAILABLE, TileType::SEEDER) != Outcome::NOTHING) {
        return;
    }
    const TileLogic& grid = *hub->tileLogic;
    // The order of the conditions matters: Expand runs only when the earlier actions found
    // nothing, and Plan only if Expand returned true.
    if (growing != nullptr && growing->Expand(false, grid) && Plan(*growing) != Outcome::NOTHING) {
        return;
    }
    const ConstructedStructures& c = s.constructed;
    // Water is tried only while its stock plus its constructed count is no higher than the same
    // sum for nutrients. With 10 + 2 against 12 + 1 water goes first; with 12 + 2 against 12 + 1
    // it is skipped for this decision.
    if (stock.water + static_cast<float>(c.water) <= stock.nutrients + static_cast<float>(c.nutrients) &&
        !waterTiles.empty() &&
        LookFor(waterTiles, TileType::WATER_AVAILABLE, TileType::WATER_EXTRACTOR) != Outcome::NOTHING) {
        return;
    }
    if (!nutrientTiles.empty() && LookFor(nutrientTiles, TileType::NUTRIENT_AVAILABLE,
                                          TileType::NUTRIENT_EXTRACTOR) != Outcome::NOTHING) {
        return;
    }
    if (!seedTiles.empty() &&
        LookFor(seedTiles, TileType::SEEDER_AVAILABLE, TileType::SEEDER) != Outcome::NOTHING) {
        return;
    }
    // Last in the order, so the outcome of Plan is not needed.
    if (war != nullptr && war->Expand(true, grid)) {
        Plan(*war);
    }
}

// Writes to protectors at index protectorsSpawned, so the caller must make sure that it is below
// kMaxPlans.
void AI::StartNewProtector() {
    auto k = static_cast<size_t>(protectorsSpawned);
    DarkBarracks* db = k < darkBarracksTiles.size() ? darkBarracksTiles[k].Get() : nullptr;
    // The plan follows the arrival's marker, which outlives the barracks.
    Ref<EnemyMarker> marker = db != nullptr && db->enemyMarker
                                  ? db->enemyMarker
                                  : Ref<EnemyMarker>(MarkerWithId(protectorsSpawned));
    // Stays None when neither a marker's tile nor a barracks gives a position; Plan then does not
    // search for a first point.
    ArrayPosition origin = ArrayPosition::None();
    if (const Tile* t = marker ? marker->tile.Get() : (db != nullptr ? db->TileOf() : nullptr)) {
        origin = BuildSites::PositionOf(*t);
    }
    protectors[k] = ProtectorPlan(marker, origin, *Hub()->tileLogic);
    protectorsSpawned += 1;
}

// True also when only a root was grown toward the point, or when the structure already stood
// there; waiting for stock gives false.
bool AI::BuildProtector(ProtectorPlan& target) {
    return Plan(target) == Outcome::BUILT;
}

// Works in stages: accept a point already built, replace one that became unusable, grow a root if
// it is not connected, and otherwise build. Each call does at most one build, so a plan advances
// over many decisions.
AI::Outcome AI::Plan(ProtectorPlan& target) {
    const TileLogic& grid = *Hub()->tileLogic;
    TileType type = target.expandingAttack ? TileType::BARRACKS : TileType::PROTECTOR;
    if (!Unlocked(type) || target.positions.empty()) {
        return Outcome::NOTHING;
    }
    ArrayPosition p = target.ActualPosition();
    Tile* t = grid.GetTile(p.i, p.j);
    if (StandsPlanned(t, type)) {
        // Built already (by this plan before a load, or by another plan on the same point).
        target.Finish();
        return Outcome::BUILT;
    }
    if (t == nullptr || !BuildSites::Open(t) || t->CanBuild(type, nullptr, nullptr) == 0) {
        // The point stopped being buildable (enemy ground, a structure, a dark barracks on it):
        // choose it again, or give up the point being added.
        ArrayPosition again = ArrayPosition::None();
        if (target.IsFirstPoint()) {
            again = target.origin.IsNone() ? again : target.FirstPoint(grid);
        } else if (auto found = target.FindExpansion(grid)) {
            again = *found;
        }
        // An added point is dropped, but the first keeps its slot and is set to None, so that
        // positions does not become empty.
        if (again.IsNone()) {
            if (!target.IsFirstPoint()) {
                target.DropExpansion();
            } else {
                target.positions.front() = again;
            }
            return Outcome::NOTHING;
        }
        target.positions.back() = again;
        p = again;
        t = grid.GetTile(p.i, p.j);
        // The replacement point may already hold the planned structure, so it gets the same test
        // as the old one.
        if (StandsPlanned(t, type)) {
            target.Finish();
            return Outcome::BUILT;
        }
    }
    if (!t->IsConnected(true)) {
        Outcome grown = GrowToward(*t);
        // A root that only waits for stock returns here too, so a shortage does not move the
        // plan's point.
        if (grown != Outcome::NOTHING || !target.IsFirstPoint()) {
            return grown;
        }
        // No roots path reaches the point (a wall or enemy ground between): the first point
        // falls back on the network's nearest tile to the arrival.
        Tile* near = BuildSites::NearestRootSite(grid, target.origin, ProtectorPlan::kNearLimit);
        // If the nearest site is the tile that was just refused, falling back on it would gain
        // nothing.
        if (near == nullptr || near == t) {
            return Outcome::NOTHING;
        }
        // Stored in the plan, so later decisions aim at the new point and do not repeat the failed
        // search.
        target.positions.front() = BuildSites::PositionOf(*near);
        t = near;
    }
    Outcome built = TryBuild(*t, type);
    if (built == Outcome::BUILT) {
        target.Finish();
    }
    return built;
}

AI::Outcome AI::GrowToward(Tile& t) {
    // One root a decision, the first of the roots path the build menu would offer for the tile:
    // over the road, around walls and enemy ground.
    std::optional<Tile::Path> path = Hub()->tileLogic->FindPathToClosestFriendlyStructure(&t);
    // The path's last tile is the one to build next. The path is searched again at each call, so
    // changes to the map between two decisions are taken into account.
    if (!path || path->empty() || !BuildSites::RootSite(path->back())) {
        return Outcome::NOTHING;
    }
    return TryBuild(*path->back(), TileType::ROOTS);
}

bool AI::LookForSeeds() {
    return LookFor(seedTiles, TileType::SEEDER_AVAILABLE, TileType::SEEDER) == Outcome::BUILT;
}

bool AI::LookForWater() {
    return LookFor(waterTiles, TileType::WATER_AVAILABLE, TileType::WATER_EXTRACTOR) == Outcome::BUILT;
}

bool AI::LookForNutrients() {
    return LookFor(nutrientTiles, TileType::NUTRIENT_AVAILABLE, TileType::NUTRIENT_EXTRACTOR) ==
           Outcome::BUILT;
}

AI::Outcome AI::LookFor(const std::vector<ArrayPosition>& deposits, TileType deposit, TileType structure) {
    if (deposits.empty() || !Unlocked(structure)) {
        return Outcome::NOTHING;
    }
    const TileLogic& grid = *Hub()->tileLogic;
    bool seen = false;
    for (const ArrayPosition& d : deposits) {
        Tile* t = grid.GetTile(d.i, d.j);
        // The type is checked again because the list is only as fresh as the last RebuildDeposits,
        // and LookForWater and its siblings can be called outside Decide.
        if (t == nullptr || t->type != deposit || !t->IsConnected(true)) {
            continue;
        }
        seen = true;
        if (TryBuild(*t, structure) == Outcome::BUILT) {
            return Outcome::BUILT;
        }
    }
    // One connected deposit is enough to stop root growth: the decision ends and the deposit is
    // tried again later.
    if (seen) {
        return Outcome::WAITING;
    }
    // None reached yet: a root on the site nearest to any of them.
    Tile* best = nullptr;
    float bestDistance = kRootsLimit;
    // Compares every root site with every deposit. The strict comparison keeps the first of equal
    // distances, so the choice is the same for the same map.
    for (int i = 0; i < grid.SizeX(); ++i) {
        for (int j = 0; j < grid.SizeY(); ++j) {
            Tile* t = grid.GetTile(i, j);
            if (!BuildSites::RootSite(t)) {
                continue;
            }
            for (const ArrayPosition& d : deposits) {
                float dist = BuildSites::Distance({i, j}, d);
                if (dist < bestDistance) {
                    bestDistance = dist;
                    best = t;
                }
            }
        }
    }
    return best != nullptr ? TryBuild(*best, TileType::ROOTS) : Outcome::NOTHING;
}

// CanBuild answers 2 for a build that can go ahead now and 1 for one to wait for; other values
// count as refused. Build can still fail after a 2, which is also counted as refused.
AI::Outcome AI::TryBuild(Tile& tile, TileType type) {
    switch (tile.CanBuild(type, nullptr, nullptr)) {
    case 2:
        break;
    case 1:
        stats.waits += 1;
        return Outcome::WAITING;
    default:
        stats.refused += 1;
        return Outcome::NOTHING;
    }
    if (!tile.Build(type, nullptr, nullptr)) {
        stats.refused += 1;
        return Outcome::NOTHING;
    }
    stats.builds += 1;
    stats.roots += type == TileType::ROOTS ? 1 : 0;
    return Outcome::BUILT;
}

// Types not listed count as locked, so Plan and LookFor would do nothing for them; a new structure
// type needs a case here.
bool AI::Unlocked(TileType type) const {
    const UnlockedStructures& u = Hub()->State().unlockedStructures;
    switch (type) {
    case TileType::ROOTS:
        return u.roots;
    case TileType::SEEDER:
        return u.seeders;
    case TileType::WATER_EXTRACTOR:
        return u.waterExtractor;
    case TileType::NUTRIENT_EXTRACTOR:
        return u.nutrientsExtractor;
    case TileType::PROTECTOR:
        return u.protector;
    case TileType::BARRACKS:
        return u.barracks;
    default:
        return false;
    }
}

} // namespace sw
