/*
 * Runs the dark side's spawning and its spread over the map. Init must come first, as it reads the
 * arrival delay and the expansion period; Update then uses up the delay, spawns by the same static
 * rules as the player's Barracks, and lets an arrived barracks expand. The barracks of a group
 * share one marker, whose count limits the group: Expand adds to it and OnDestroy takes one off. A
 * failed tile search is remembered so that the scan does not run in each frame.
 */
#include "combat/DarkBarracks.h"

#include "combat/Barracks.h"
#include "combat/DarkHeavy.h"
#include "combat/DarkSoldier.h"
#include "combat/TileStructures.h"
#include "combat/UnitLogic.h"
#include "core/EnemyMarker.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "core/view/EffectCues.h"
#include "core/view/SoundCues.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cstdlib>

namespace sw {

namespace {
// Seconds between the two trails of an arrival.
constexpr float kSecondTrailDelay = 3;
} // namespace

Tile* DarkBarracks::TileOf() const {
    return parentTile.Get();
}

void DarkBarracks::Init() {
    LevelHub* hub = Hub();
    extraTime = static_cast<float>(hub->levelConfig->darkbarracks_firstSpawnExtraTime);
    const ModeData* mode = hub->levelConfig->GetModeData(hub->State().gameMode);
    // A mode without data gets a period of 0, but does not grow: Expand looks the mode up again
    // and stops on null.
    expandTotalTime = mode != nullptr ? static_cast<float>(mode->expandsTime) : 0.f;
}

void DarkBarracks::OnDestroy() {
    if (EnemyMarker* m = enemyMarker.Get()) {
        // A lost barracks makes room under expandsMax, so the group can grow again.
        m->count -= 1;
    }
}

void DarkBarracks::Update() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    Tile* tile = parentTile.Get();
    if (!s.gameStarted || s.pauseTime > 0 || tile == nullptr) {
        return;
    }
    // The factor scales the delay, the spawn clock and the expansion clock: at 2, a 10 s cycle
    // takes 5 s. The retry wait in Expand runs on unscaled time.
    float dt = hub->DeltaTime() * s.dbSpawnFactor;
    // interval is 1 until the first unit is out, so the delay applies once. Clearing hasProgress
    // makes UpdateProgressBar hide the bar meanwhile.
    if (expands && interval == 1 && extraTime > 0) {
        extraTime = std::max(0.f, extraTime - dt);
        tile->hasProgress = false;
        tile->UpdateProgressBar();
        return;
    }
    tile->hasProgress = true;
    tile->UpdateProgressBar();
    // A blocked or dead tile keeps both clocks where they are; they go on from there once it is
    // free.
    if (tile->blockedBy || !tile->alive) {
        return;
    }
    auto cycle = static_cast<float>(hub->levelConfig->darkBarracks_cycle);
    time += dt;
    tile->progress = time / cycle;
    Spawn(*tile, cycle);
    Expand(dt);
}

void DarkBarracks::Spawn(Tile& tile, float cycle) {
    if (time < cycle) {
        return;
    }
    if (!Barracks::HasRoom(tile)) {
        time = cycle;
        return;
    }
    UnitLogic* units = Hub()->unitLogic.Get();
    bool heavy = Barracks::IsHeavyTurn(interval, Hub()->levelConfig->darkBarracks_heavyInterval);
    Unit* u = heavy ? static_cast<Unit*>(units->GetDarkHeavy(false))
                    : static_cast<Unit*>(units->GetDarkSoldier(false));
    Barracks::PlaceSpawned(u, &tile);
    time -= cycle;
    interval += 1;
}

void DarkBarracks::Expand(float dt) {
    EnemyMarker* marker = enemyMarker.Get();
    if (!expands || marker == nullptr) {
        return;
    }
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    const ModeData* mode = hub->levelConfig->GetModeData(s.gameMode);
    if (mode == nullptr || marker->count >= mode->expandsMax) {
        return;
    }
    expandTime += dt;
    if (expandTime < expandTotalTime) {
        return;
    }
    // The scan is skipped only while no tile has changed type since the failure and the wait is
    // still running; either one ending allows a new search.
    if (searchFailed && failedAtChange == TileStructures::TypeChanges() && retryWait > 0) {
        retryWait -= hub->DeltaTime();
        return;
    }
    Tile* t = GetTileToExpand();
    if (t == nullptr) {
        // The clock stays full; the next look comes when a tile changes or the wait is over.
        expandTime = expandTotalTime;
        searchFailed = true;
        failedAtChange = TileStructures::TypeChanges();
        retryWait = hub->levelConfig->unitSearchForTargetTime;
        return;
    }
    searchFailed = false;
    // Roots are cleared first, so the barracks is placed on an empty tile in either case.
    if (t->type != TileType::EMPTY) {
        t->TransformTileTo(TileType::EMPTY, false);
    }
    t->TransformTileTo(TileType::DARK_BARRACKS, false);
    // Read after the transform, which is what gives the tile its barracks. Sharing the marker
    // makes the newcomer's loss count for the same group.
    DarkBarracks* grown = t->darkBarracks.Get();
    if (grown != nullptr) {
        grown->enemyMarker = enemyMarker;
    }
    marker->AddToMarker();
    expandTime -= expandTotalTime;
    if (s.IsClassicGame() && grown != nullptr) {
        grown->ShowTrail();
    }
    if (hub->audioLogic) {
        hub->audioLogic->PlaySound("expand");
    }
}

Tile* DarkBarracks::GetTileToExpand() const {
    LevelHub* hub = Hub();
    const TileLogic* grid = hub->tileLogic.Get();
    const Tile* self = parentTile.Get();
    const Tile* centre = grid != nullptr ? grid->centerTile.Get() : nullptr;
    if (self == nullptr || centre == nullptr) {
        return nullptr;
    }
    // The side facing the centre is scanned first, columns then rows. Every square around the
    // barracks holds the smaller ones, which have already been found wanting: scanning only the
    // new ring of each square, in the same order, gives the same first tile.
    int sx = centre->posX < self->posX ? -1 : 1;
    int sy = centre->posY < self->posY ? -1 : 1;
    int x0 = self->posX;
    int y0 = self->posY;
    // Rows are not range-checked in the loops below, so a null from GetTile has to count as no
    // match.
    auto qualifies = [grid](int x, int y) -> Tile* {
        Tile* t = grid->GetTile(x, y);
        if (t != nullptr && t->inRoad && (t->type == TileType::EMPTY || t->type == TileType::ROOTS) &&
            t->gameObject()->name == "Tile") {
            return t;
        }
        return nullptr;
    };
    const Int2 size = hub->State().tileSize;
    // The longer side of the map gives enough rings to reach the far edge even from a corner.
    int last = std::max(size.x, size.y);
    // From (5, 5) with the centre at (2, 2), ring 1 tries column 4 at rows 4, 5, 6, then column 5
    // at rows 4 and 6, then column 6 at rows 4, 5, 6.
    for (int i = 1; i <= last; ++i) {
        for (int c = i; c >= -i; --c) {
            int x = x0 + sx * c;
            if (x < 0 || x >= grid->SizeX()) {
                continue;
            }
            // The two outer columns belong to the ring in full; the columns between add only their
            // two end tiles.
            if (std::abs(c) == i) {
                for (int r = i; r >= -i; --r) {
                    if (Tile* t = qualifies(x, y0 + sy * r)) {
                        return t;
                    }
                }
            } else {
                if (Tile* t = qualifies(x, y0 + sy * i)) {
                    return t;
                }
                if (Tile* t = qualifies(x, y0 - sy * i)) {
                    return t;
                }
            }
        }
    }
    return nullptr;
}

void DarkBarracks::ShowTrail() {
    Tile* tile = parentTile.Get();
    if (Hub()->State().hideUI || tile == nullptr) {
        return;
    }
    // The start point is passed by value, so the second trail does not need the tile to be there
    // still.
    StartRoutine("ShowTrailCoroutine", ShowTrailCoroutine(tile->BulletTargetPosition()));
}

Routine DarkBarracks::ShowTrailCoroutine(Vec3 from) {
    if (EffectCues* particles = Hub()->particleLogic.Get()) {
        particles->GetDarkTrail(from);
    } else {
        co_return;
    }
    co_await Wait(kSecondTrailDelay);
    // Looked up again because the effects may have gone during the wait.
    if (EffectCues* particles = Hub()->particleLogic.Get()) {
        particles->GetDarkTrail(from);
    }
}

} // namespace sw
