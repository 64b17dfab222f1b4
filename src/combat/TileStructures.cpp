/*
 * Keeps a tile's structure component in step with its type and moves the component's clocks to and
 * from the saved record. OnTypeChanged strips all four kinds before it attaches one, so a tile
 * carries at most one structure and the other methods can simply test the four handles in turn.
 * Loading needs the type change first and Restore after it, because Restore writes only into
 * components that are already attached.
 */
#include "combat/TileStructures.h"

#include "combat/Barracks.h"
#include "combat/DarkBarracks.h"
#include "combat/DarkProtector.h"
#include "combat/Protector.h"
#include "combat/UnitLogic.h"
#include "core/EnemyMarker.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "persistence/TileData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sw {

namespace {

// The handle is emptied at once, so the tile stops seeing the component even while its destruction
// is still queued.
template <class T>
void Remove(Ref<T>& ref) {
    if (T* c = ref.Get()) {
        Engine::Get().QueueDestroy(*c);
    }
    ref.Reset();
}

template <class T>
T* Attach(Tile& tile, Ref<T>& ref) {
    T* c = tile.gameObject()->AddComponent<T>();
    c->parentTile = Ref<Tile>(&tile);
    // Not in Awake: a tile placed from a save is still hidden, and its component would only wake
    // when shown, over the clocks restored in between.
    if constexpr (requires { c->Init(); }) {
        // Runs with parentTile already set; kinds without an Init skip this at compile time.
        c->Init();
    }
    ref = Ref<T>(c);
    return c;
}

} // namespace

void TileStructures::OnTypeChanged(Tile& tile, TileType oldType, TileType newType, bool immediate) {
    (void)oldType;
    (void)immediate;
    // Counts every call, even one that keeps the type, since the component is replaced all the
    // same.
    ++typeChanges;
    Remove(tile.protector);
    Remove(tile.barracks);
    Remove(tile.darkBarracks);
    Remove(tile.darkProtector);
    // Whatever the tile was looking for belonged to its old structure; a search still queued for
    // it would leave the new one waiting for an answer that never comes.
    tile.target.Reset();
    tile.lookingForTarget = false;
    if (LevelHub* hub = LevelHub::Instance(); hub != nullptr && hub->unitLogic) {
        hub->unitLogic->DropRequests(&tile);
    }
    switch (newType) {
    case TileType::PROTECTOR:
    case TileType::PURIFY:
        Attach(tile, tile.protector);
        break;
    case TileType::BARRACKS:
        Attach(tile, tile.barracks);
        tile.hasProgress = true;
        break;
    case TileType::DARK_BARRACKS:
        Attach(tile, tile.darkBarracks);
        break;
    case TileType::DARK_PROTECTOR:
        Attach(tile, tile.darkProtector);
        break;
    // Other types have no structure; the tile is left with the four handles empty.
    default:
        break;
    }
}

float TileStructures::GetTime(const Tile& tile) {
    if (const Protector* p = tile.protector.Get()) {
        return p->time;
    }
    if (const DarkBarracks* db = tile.darkBarracks.Get()) {
        return db->time;
    }
    if (const Barracks* b = tile.barracks.Get()) {
        return b->time;
    }
    if (const DarkProtector* dp = tile.darkProtector.Get()) {
        return dp->time;
    }
    return 0;
}

void TileStructures::Restore(Tile& tile, const TileData& d) {
    if (Protector* p = tile.protector.Get()) {
        p->time = d.time;
    }
    if (DarkProtector* dp = tile.darkProtector.Get()) {
        dp->time = d.time;
    }
    if (Barracks* b = tile.barracks.Get()) {
        b->time = d.time;
        b->interval = d.heavyInterval;
    }
    if (DarkBarracks* db = tile.darkBarracks.Get()) {
        db->time = d.time;
        db->expands = d.expands;
        db->expandTime = d.expandTime;
        db->interval = d.heavyInterval;
        db->extraTime = d.extraTime;
        // A negative id means no marker. The markers must already be in the level state here; an
        // id without a match leaves the handle as it was.
        if (d.marker >= 0) {
            for (const Ref<EnemyMarker>& m : Hub()->State().enemyMarkers) {
                if (m && m->id == d.marker) {
                    db->enemyMarker = m;
                    break;
                }
            }
        }
    }
}

// The main clock is not written here; GetTime gives it.
void TileStructures::Fill(const Tile& tile, TileData& d) {
    if (const DarkBarracks* db = tile.darkBarracks.Get()) {
        // The expansion fields are written only for barracks that expand; otherwise the record
        // keeps the values it came with.
        if (db->expands) {
            d.expands = true;
            d.expandTime = db->expandTime;
        }
        d.extraTime = db->extraTime;
        d.heavyInterval = db->interval;
        d.marker = db->enemyMarker ? db->enemyMarker->id : -1;
    }
    if (const Barracks* b = tile.barracks.Get()) {
        d.heavyInterval = b->interval;
    }
}

} // namespace sw
