/*
 * Runs the shared side of combat: units and bullets are taken from pools or created, and return to
 * the pools when done. A unit taken here joins the active list of its side and raises a counter in
 * spawnedUnits; PoolUnit undoes both. Target requests wait in findTargetQueue, Update starts a
 * routine that works through them, and Answer picks the nearest candidate from an active list.
 * When an element dies, ReplaceTarget redirects its attackers over the same lists. Saving reads
 * living units from these lists, and loading takes units through the same pools, so barracks tiles
 * must already be active by then.
 */
#include "combat/UnitLogic.h"

#include "combat/Barracks.h"
#include "combat/Bullet.h"
#include "combat/ConfigUnits.h"
#include "combat/DarkBarracks.h"
#include "combat/DarkHeavy.h"
#include "combat/DarkSoldier.h"
#include "combat/GameElement.h"
#include "combat/Heavy.h"
#include "combat/Soldier.h"
#include "core/LevelHub.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/UnitData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <algorithm>

namespace sw {

void UnitLogic::Init() {
    activeFriendlies.clear();
    activeEnemies.clear();
    StopRoutine("FindClosest");
    // The routine clears this flag only at its own end. Having been stopped above, it can't, and
    // with the flag left true Update would never start another search.
    lookingForTarget = false;
    findTargetQueue.clear();
    BaseExtensionsUtilities::RemoveChilds(gameObject(), false);
    spawnedUnits = SpawnedUnits{};
    // The pools refer to children of this object, which were removed above, so they are emptied
    // too.
    bullets.clear();
    soldiers.clear();
    darkSoldiers.clear();
    heavies.clear();
    darkHeavies.clear();
}

// Reuses the oldest pooled unit, or builds one from the prefab. `count` is a reference to the
// matching spawnedUnits counter, so each call here must be balanced by one PoolUnit.
template <class T>
T* UnitLogic::TakeUnit(std::vector<Ref<T>>& pool, const std::string& prefab, bool friendly, int32_t& count,
                       bool immediate) {
    T* u = nullptr;
    // A pooled reference can resolve to null; such entries are thrown away until a usable unit
    // turns up or the pool is empty.
    while (u == nullptr && !pool.empty()) {
        u = pool.front().Get();
        pool.erase(pool.begin());
    }
    if (u != nullptr) {
        u->gameObject()->SetActive(true);
    } else {
        GameObject* g = Templates::Instantiate(prefab, gameObject());
        u = g != nullptr ? g->GetComponent<T>() : nullptr;
        if (u == nullptr) {
            // A missing template still gives a working (invisible) unit.
            g = GameObject::Create(prefab, gameObject());
            g->tag = friendly ? "Friendly" : "Enemy";
            u = g->AddComponent<T>();
        }
    }
    // Runs for reused and new units alike, before the unit joins the active list where searches
    // can find it.
    u->Init(immediate);
    (friendly ? activeFriendlies : activeEnemies).push_back(Ref<GameElement>(u));
    ++count;
    return u;
}

Soldier* UnitLogic::GetSoldier(bool immediate) {
    return TakeUnit(soldiers, Hub()->unitsConfig->prefabSoldier, true, spawnedUnits.soldiers, immediate);
}
Heavy* UnitLogic::GetHeavy(bool immediate) {
    return TakeUnit(heavies, Hub()->unitsConfig->prefabHeavy, true, spawnedUnits.heavies, immediate);
}
DarkSoldier* UnitLogic::GetDarkSoldier(bool immediate) {
    return TakeUnit(darkSoldiers, Hub()->unitsConfig->prefabDarkSoldier, false, spawnedUnits.darkSoldiers,
                    immediate);
}
DarkHeavy* UnitLogic::GetDarkHeavy(bool immediate) {
    return TakeUnit(darkHeavies, Hub()->unitsConfig->prefabDarkHeavy, false, spawnedUnits.darkHeavies,
                    immediate);
}

// Sends a unit back to the pool its type names. The type must match the real class, because the
// casts below are unchecked. Call it once per taken unit: a second call would pool it twice and
// lower the counter again.
void UnitLogic::PoolUnit(Unit* u) {
    if (u == nullptr) {
        return;
    }
    bool friendly = true;
    switch (u->type) {
    case UnitType::SOLDIER:
        soldiers.emplace_back(static_cast<Soldier*>(u));
        --spawnedUnits.soldiers;
        break;
    case UnitType::HEAVY:
        heavies.emplace_back(static_cast<Heavy*>(u));
        --spawnedUnits.heavies;
        break;
    case UnitType::DARK_SOLDIER:
        darkSoldiers.emplace_back(static_cast<DarkSoldier*>(u));
        --spawnedUnits.darkSoldiers;
        friendly = false;
        break;
    case UnitType::DARK_HEAVY:
        darkHeavies.emplace_back(static_cast<DarkHeavy*>(u));
        --spawnedUnits.darkHeavies;
        friendly = false;
        break;
    }
    u->gameObject()->SetActive(false);
    // Leaving the spawner's list frees a place there, since FindClosestOnList compares the length
    // of that list with the limit.
    if (Tile* spawner = u->spawnerTile.Get()) {
        auto& list = spawner->spawned;
        list.erase(std::remove(list.begin(), list.end(), Ref<Unit>(u)), list.end());
        u->spawnerTile.Reset();
    }
    auto& side = friendly ? activeFriendlies : activeEnemies;
    side.erase(std::remove(side.begin(), side.end(), Ref<GameElement>(u)), side.end());
    u->StopAllRoutines();
}

// Works like TakeUnit, but bullets join no active list and have no counter; AliveBullets counts
// them from the scene instead.
Bullet* UnitLogic::GetBullet(BulletType type) {
    Bullet* b = nullptr;
    while (b == nullptr && !bullets.empty()) {
        b = bullets.front().Get();
        bullets.erase(bullets.begin());
    }
    if (b != nullptr) {
        b->gameObject()->SetActive(true);
        b->Init(type);
        return b;
    }
    const std::string& prefab = Hub()->unitsConfig->prefabBullet;
    GameObject* g = Templates::Instantiate(prefab, gameObject());
    b = g != nullptr ? g->GetComponent<Bullet>() : nullptr;
    if (b == nullptr) {
        g = GameObject::Create(prefab, gameObject());
        b = g->AddComponent<Bullet>();
    }
    b->Init(type);
    return b;
}

void UnitLogic::PoolBullet(Bullet* b) {
    b->gameObject()->SetActive(false);
    bullets.emplace_back(b);
    b->StopAllRoutines();
}

// Relies on the alive flag of each bullet found among the children, so one that is present but no
// longer alive adds nothing.
int UnitLogic::AliveBullets() const {
    int n = 0;
    for (Bullet* b : gameObject()->GetComponentsInChildren<Bullet>(false)) {
        n += b->alive ? 1 : 0;
    }
    return n;
}

void UnitLogic::Update() {
    // The flag keeps a second routine from starting while one is still draining the queue.
    if (!findTargetQueue.empty() && !lookingForTarget) {
        StartRoutine("FindClosest", FindClosest());
    }
}

Routine UnitLogic::FindClosest() {
    lookingForTarget = true;
    while (!findTargetQueue.empty()) {
        // Copied, because pop_front destroys the queue's own entry before Answer uses it.
        FindTargetElement r = findTargetQueue.front();
        findTargetQueue.pop_front();
        Answer(r);
        // Also waits after the last request. A request queued during that wait is picked up by the
        // same run, as the loop tests the queue again.
        co_await Wait(0.001f);
    }
    lookingForTarget = false;
}

void UnitLogic::Answer(const FindTargetElement& r) {
    GameElement* e = r.element.Get();
    if (e == nullptr) {
        return;
    }
    if (!e->alive || !e->lookingForTarget) {
        // Dropped unanswered: the element may ask again once it can.
        e->lookingForTarget = false;
        return;
    }
    // findEnemy selects the dark side's list whichever side asks, so a dark element looking for
    // the player's units must ask with it false.
    const auto& candidates = r.findEnemy ? activeEnemies : activeFriendlies;
    GameElement* best = nullptr;
    float bestDistance = 0;
    for (const Ref<GameElement>& ref : candidates) {
        GameElement* c = ref.Get();
        // onlyUnits leaves out structures. With canBeBlocked false, candidates that already have a
        // blocker and heavy ones are skipped as well.
        if (c == nullptr || !c->alive || (r.onlyUnits && !c->isUnit) ||
            (!r.canBeBlocked && (c->blockedBy || c->isHeavy))) {
            continue;
        }
        float d = Utility::GameElementDistance(e, c);
        // A range of 0 means no limit. With a range of 5, a candidate at 5.0 still counts and one
        // at 5.1 does not.
        if (r.range != 0 && d > static_cast<float>(r.range)) {
            continue;
        }
        // The strict comparison keeps the earlier list entry when two are equally near.
        if (best == nullptr || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    // Called even when nothing qualified, in which case the target passed is null.
    e->SetTarget(best, false);
}

// One pass over the dead element's own side finds three candidates: the nearest of any kind, the
// nearest unit, and the nearest that is neither blocked nor heavy. A second pass over the other
// side hands them out.
void UnitLogic::ReplaceTarget(GameElement* deadElement) {
    if (deadElement == nullptr) {
        return;
    }
    bool friendly = deadElement->IsFriendly();
    const auto& own = friendly ? activeFriendlies : activeEnemies;
    GameElement* nearest = nullptr;
    GameElement* nearestUnit = nullptr;
    GameElement* nearestFree = nullptr;
    float dNearest = 0, dUnit = 0, dFree = 0;
    for (const Ref<GameElement>& ref : own) {
        GameElement* c = ref.Get();
        // The dead element may still be in the list, and at distance zero it would win every
        // comparison.
        if (c == nullptr || !c->alive || c == deadElement) {
            continue;
        }
        float d = Utility::GameElementDistance(deadElement, c);
        if (nearest == nullptr || d < dNearest) {
            nearest = c;
            dNearest = d;
        }
        if (c->isUnit && (nearestUnit == nullptr || d < dUnit)) {
            nearestUnit = c;
            dUnit = d;
        }
        if (!c->blockedBy && !c->isHeavy && (nearestFree == nullptr || d < dFree)) {
            nearestFree = c;
            dFree = d;
        }
    }
    // SetTarget changes no list: walking the other side's list directly is safe.
    const auto& attackers = friendly ? activeEnemies : activeFriendlies;
    for (size_t i = 0; i < attackers.size(); ++i) {
        GameElement* a = attackers[i].Get();
        if (a == nullptr || !a->alive || !(a->target == deadElement)) {
            continue;
        }
        // A heavy attacker gets the unblocked candidate, another unit gets the nearest of any
        // kind, and an attacker that is not a unit gets only units. The result is null if no
        // candidate fits.
        GameElement* x = a->isHeavy ? nearestFree : (a->isUnit ? nearest : nearestUnit);
        a->SetTarget(x, true);
    }
}

// Despite the name, distance plays no part: the shortest spawned list wins, and the first tile
// wins a tie. With a limit of 3 and lists of 3, 1 and 1, the second tile is chosen. If all are
// full, the unit stays unattached.
void UnitLogic::FindClosestOnList(const std::vector<Tile*>& tileList, Unit* u) {
    auto limit = static_cast<size_t>(Hub()->levelConfig->darkbarracks_spawnedMaxCount);
    Tile* best = nullptr;
    for (Tile* t : tileList) {
        if (t->spawned.size() < limit && (best == nullptr || t->spawned.size() < best->spawned.size())) {
            best = t;
        }
    }
    if (best != nullptr) {
        // The link is kept on both ends, and PoolUnit takes both apart.
        u->spawnerTile = Ref<Tile>(best);
        best->spawned.emplace_back(u);
    }
}

void UnitLogic::PlaceLoadedUnits(const std::vector<UnitData>& unitsData) {
    std::vector<Tile*> darkBarracksTiles;
    std::vector<Tile*> barracksTiles;
    // Barracks tiles are gathered before the loop below, which adds the loaded units to these same
    // lists.
    for (const Ref<GameElement>& ref : activeEnemies) {
        if (GameElement* e = ref.Get();
            e != nullptr && e->gameObject()->GetComponent<DarkBarracks>() != nullptr) {
            if (auto* t = dynamic_cast<Tile*>(e)) {
                darkBarracksTiles.push_back(t);
            }
        }
    }
    for (const Ref<GameElement>& ref : activeFriendlies) {
        if (GameElement* e = ref.Get();
            e != nullptr && e->gameObject()->GetComponent<Barracks>() != nullptr) {
            if (auto* t = dynamic_cast<Tile*>(e)) {
                barracksTiles.push_back(t);
            }
        }
    }
    TileLogic* grid = Hub()->tileLogic.Get();
    for (const UnitData& d : unitsData) {
        Unit* u = nullptr;
        switch (d.type) {
        case UnitType::SOLDIER:
            u = GetSoldier(true);
            break;
        case UnitType::DARK_SOLDIER:
            u = GetDarkSoldier(true);
            break;
        case UnitType::DARK_HEAVY:
            u = GetDarkHeavy(true);
            break;
        case UnitType::HEAVY:
            u = GetHeavy(true);
            break;
        default:
            // An unknown type is skipped before anything is taken from a pool.
            continue;
        }
        // Saved values are written after the Get call, which runs Init, so Init can't overwrite
        // them.
        u->time = d.time;
        bool dark = d.type == UnitType::DARK_SOLDIER || d.type == UnitType::DARK_HEAVY;
        FindClosestOnList(dark ? darkBarracksTiles : barracksTiles, u);
        GameObject* g = u->gameObject();
        // Only x and y come from the save; the unit keeps the z it already has.
        g->SetPosition({d.posX, d.posY, g->Position().z});
        u->standingTile = Ref<Tile>(grid != nullptr ? grid->GetTile(d.tilePosX, d.tilePosY) : nullptr);
        // healthPercent is a fraction, not a number out of 100: 0.5 with a maxHealth of 40 gives
        // 20.
        u->health = u->maxHealth * d.healthPercent;
        u->UpdateHealthBar();
    }
}

std::vector<UnitData> UnitLogic::CollectUnitData() const {
    std::vector<UnitData> out;
    for (const auto* side : {&activeFriendlies, &activeEnemies}) {
        for (const Ref<GameElement>& ref : *side) {
            const GameElement* e = ref.Get();
            // Structures share these lists, so isUnit must be checked before the cast to Unit
            // below.
            if (e == nullptr || !e->isUnit || !e->alive || !e->gameObject()->ActiveInHierarchy()) {
                continue;
            }
            const auto* u = static_cast<const Unit*>(e);
            UnitData d;
            d.type = u->type;
            d.time = u->time;
            // A maxHealth of zero would divide by zero, so such a unit is saved as having full
            // health.
            d.healthPercent = u->maxHealth > 0 ? u->health / u->maxHealth : 1.f;
            Vec3 p = u->gameObject()->Position();
            d.posX = p.x;
            d.posY = p.y;
            // Without a standing tile, the tile position keeps the defaults of UnitData.
            if (const Tile* t = u->standingTile.Get()) {
                d.tilePosX = t->posX;
                d.tilePosY = t->posY;
            }
            out.push_back(d);
        }
    }
    return out;
}

// Searches both lists, so the caller need not know the side, and clears out null references on the
// way. Attackers keep their target; ReplaceTarget is what changes it.
void UnitLogic::RemoveTarget(const GameElement* element) {
    auto drop = [element](std::vector<Ref<GameElement>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [element](const Ref<GameElement>& r) { return r.Get() == element || !r; }),
                   list.end());
    };
    drop(activeFriendlies);
    drop(activeEnemies);
}

// A request already taken by FindClosest has left the queue and is not affected.
void UnitLogic::DropRequests(const GameElement* element) {
    findTargetQueue.erase(
        std::remove_if(findTargetQueue.begin(), findTargetQueue.end(),
                       [element](const FindTargetElement& r) { return r.element == element; }),
        findTargetQueue.end());
}

} // namespace sw
