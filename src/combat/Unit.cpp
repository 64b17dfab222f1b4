/*
 * Drives a unit through its life: Init and InitKind ready it, Update looks for a target, walks
 * toward it or starts a swing, and death hands it back to the pool. Searches go into a shared
 * queue, and SetTarget takes a target in and ends the pending search. Spawning, the blow within a
 * swing and dying are timed routines that have to be stopped when the state changes. A heavy's
 * hold is kept on the victim, whose blockedBy points at the heavy; a held unit's Update does
 * nothing.
 */
#include "combat/Unit.h"

#include "combat/Bullet.h"
#include "combat/FindTargetElement.h"
#include "combat/TileRay.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "core/view/SoundCues.h"
#include "foundation/BaseUtility.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/base/Random.h"
#include "platform/draw/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

float Signed(float magnitude) {
    return Random::Value() < 0.5f ? magnitude : -magnitude;
}

void Play(const char* sound) {
    if (SoundCues* audio = Hub()->audioLogic.Get()) {
        audio->PlaySound(sound);
    }
}

} // namespace

void Unit::SetAnimState(int32_t state) {
    // 3 is an attack: every blow is a new swing, so an attack that follows an attack plays again.
    constexpr int32_t kAttacking = 3;
    bool again = state == animState;
    animState = state;
    Animator* a = animator.Get();
    if (a == nullptr || !a->IsInitialized()) {
        return;
    }
    static const std::string kParameter = "AnimState";
    a->SetInteger(kParameter, state);
    if (again && state == kAttacking) {
        a->Play(a->CurrentState());
    }
}

// Having a target is not enough: the hold ends as soon as the victim's blockedBy no longer names
// this unit, for example when a held unit dies.
bool Unit::HoldsTarget() const {
    GameElement* t = target.Get();
    return isHeavy && t != nullptr && t->blockedBy == this;
}

void Unit::Init(bool immediate) {
    const ConfigUI& ui = *Hub()->uiConfig;
    alive = false;
    target.Reset();
    blockedBy.Reset();
    time = 0;
    moveTime = 0.5f + 0.5f * Random::Value();
    offset.x = 0.25f * ui.tileSizeX * Random::Value();
    offset.x = Signed(offset.x);
    offset.y = 0.25f * ui.tileSizeY * Random::Value();
    offset.y = Signed(offset.y);
    searchTime = Hub()->levelConfig->unitSearchForTargetTime;
    lookingForTarget = false;
    updateDirection = true;
    moveTileTime = 0;
    spawnerTile.Reset();
    UpdateOrderOnLayer();
    // Routines of an earlier life end here; this has to come before WaitToLive starts, or that
    // would be stopped too.
    StopAllRoutines();
    if (immediate) {
        SetAnimState(1);
        alive = true;
    } else {
        SetAnimState(0);
        StartRoutine("WaitToLive", WaitToLive());
    }
}

void Unit::InitKind(UnitType kind, float speed_, int32_t cycle_, float range_, int32_t life, bool heavy) {
    speed = speed_;
    cycle = cycle_;
    // Replaces the zero from Unit::Init, so the first attack is ready at once; InitKind therefore
    // has to run second.
    time = static_cast<float>(cycle);
    range = range_;
    type = kind;
    isUnit = true;
    isHeavy = heavy;
    health = maxHealth = static_cast<float>(life);
    UpdateHealthBar();
}

Routine Unit::WaitToLive() {
    // Until then Update does nothing and TakeDamage is ignored, so a spawning unit cannot fight or
    // be hurt.
    co_await Wait(0.75f);
    alive = true;
}

void Unit::Update() {
    LevelHub* hub = Hub();
    if (blockedBy || !alive || !hub->State().gameStarted) {
        return;
    }
    const ConfigLevel& config = *hub->levelConfig;
    float dt = hub->DeltaTime();
    time += dt;

    Tile* ground = standingTile.Get();
    if (ground != nullptr && IsFriendly() && ground->IsEnemyTile()) {
        // The damage is per second: a rate of 4 over a 0.05 s frame takes 0.2. It can kill the
        // unit, hence the check that follows.
        TakeDamage(config.darkTile_damage * dt);
        if (!alive) {
            return;
        }
    }

    // One request at a time: the clock runs and a new request goes out only while none is
    // pending, and a heavy holding its target does not look for another.
    if (!lookingForTarget) {
        searchTime += dt;
        if (!HoldsTarget() && searchTime >= config.unitSearchForTargetTime) {
            lookingForTarget = true;
            searchTime = 0;
            hub->unitLogic->findTargetQueue.emplace_back(this, IsFriendly(), !isHeavy, false, 0);
        }
    }

    GameElement* t = target.Get();
    // Another heavy got hold of it first. A target has one holder, so this one lets go and falls
    // into the no-target branch below.
    if (isHeavy && t != nullptr && t->blockedBy && t->blockedBy != this) {
        target.Reset();
        t = nullptr;
    }

    auto fcycle = static_cast<float>(cycle);
    if (t != nullptr && t->alive) {
        float d = Utility::GameElementDistance(this, t);
        if (d <= range && hub->tileLogic->FindDirectPathInRoad(standingTile.Get(), t->standingTile.Get())) {
            if (time < fcycle) {
                return;
            }
            time -= fcycle;
            Vec3 own = BulletTargetPosition();
            Vec3 aim = t->BulletTargetPosition();
            if (SpriteRenderer* sr = spriteRenderer.Get()) {
                sr->flipX = aim.x > own.x;
            }
            if (isHeavy) {
                // Has to precede UpdateOrderOnLayer, which asks HoldsTarget.
                t->blockedBy = Ref<GameElement>(this);
                GameObject* g = gameObject();
                Vec3 p = g->Position();
                // Shifts the unit so that its aim point lands on the target's: own x 2, aim x 3
                // and position x 2.2 give 3.2. Later blows shift by nothing while both stay put.
                g->SetPosition({p.x + aim.x - own.x, p.y + aim.y - own.y, p.z});
                UpdateOrderOnLayer();
            }
            SetAnimState(3);
            // An earlier swing may still be waiting to return to standing, which would cut this
            // one short.
            StopAllRoutines();
            StartRoutine("WaitToShoot", WaitToShoot());
        } else {
            Move();
            time = std::min(time, fcycle);
        }
    } else {
        time = std::min(time, fcycle);
        // Without a target the unit asks again at once, but not while a request of its own is
        // pending: its clock then counts from that request, so that an answer with a target is
        // followed by the next look only a full search period later.
        if (!lookingForTarget) {
            searchTime = config.unitSearchForTargetTime;
        }
        SetAnimState(1);
        target.Reset();
    }
}

// The blow lands 0.38 s into the swing, on whatever target is held then. A heavy that has bitten
// stops there and stays in the attack state; otherwise the unit goes back to standing a second
// later.
Routine Unit::WaitToShoot() {
    co_await Wait(0.38f);
    // A unit frozen by an enemy heavy in the middle of its swing does not finish it.
    if (GameElement* t = target.Get(); t != nullptr && t->alive && !blockedBy) {
        Shoot();
        if (isHeavy) {
            co_return;
        }
    }
    co_await Wait(1.f);
    SetAnimState(1);
}

void Unit::FireBullet(BulletType bulletType, int32_t damage) {
    Vec3 from = BulletTargetPosition();
    if (Utility::InCamera(from)) {
        Play("shoot");
    }
    Bullet* b = Hub()->unitLogic->GetBullet(bulletType);
    GameObject* g = b->gameObject();
    g->SetPosition({from.x, from.y, g->Position().z});
    b->target = target;
    b->parent = Ref<GameElement>(this);
    b->damage = damage;
}

void Unit::Bite(int32_t damage) {
    if (Utility::InCamera(gameObject()->Position())) {
        Play("eat");
    }
    if (GameElement* t = target.Get()) {
        t->TakeDamage(static_cast<float>(damage));
    }
}

void Unit::Move() {
    LevelHub* hub = Hub();
    const ConfigUI& ui = *hub->uiConfig;
    GameElement* t = target.Get();
    GameObject* g = gameObject();
    Vec3 pos = g->Position();
    Tile* goal = t != nullptr ? t->standingTile.Get() : nullptr;
    // The path is looked up again only when the target's tile changes or updateDirection is set;
    // in between the unit keeps walking to toPos.
    if (updateDirection || !(lastTargetTile == goal)) {
        updateDirection = false;
        lastTargetTile = Ref<Tile>(goal);
        std::optional<TileLogic::Path> path = hub->tileLogic->FindPathInRoad(standingTile.Get(), goal);
        if (path && !path->empty()) {
            Vec3 next = path->front()->gameObject()->Position();
            toPos = Vec2{next.x, next.y} + offset;
            Vec2 u = Utility::GetDirection(pos.XY(), toPos);
            if (SpriteRenderer* sr = spriteRenderer.Get()) {
                sr->flipX = u.x > 0;
            }
            // Speeds are unsigned because the step goes toward toPos: with u (0.6, -0.8), speed 2
            // and tiles 1.5 by 1 they are 1.8 and 1.6.
            direction = {std::fabs(u.x) * speed * ui.tileSizeX, std::fabs(u.y) * speed * ui.tileSizeY};
        } else {
            direction = {0, 0};
            toPos = pos.XY();
        }
    }
    float dt = hub->DeltaTime();
    g->SetPosition({BaseUtility::StepToward(pos.x, toPos.x, direction.x * dt),
                    BaseUtility::StepToward(pos.y, toPos.y, direction.y * dt), pos.z});
    moveTileTime += dt;
    if (moveTileTime > moveTime) {
        UpdateStandingTile();
        moveTileTime = 0;
    }
    SetAnimState(2);
    UpdateOrderOnLayer();
}

void Unit::UpdateStandingTile() {
    TileRay::Hit hit = TileRay::At(gameObject()->Position().XY());
    if (!hit.any) {
        return;
    }
    if (hit.tile != nullptr) {
        if (!(standingTile == hit.tile)) {
            standingTile = Ref<Tile>(hit.tile);
            // From a new tile the next step of the path is different, so Move has to look it up
            // again.
            updateDirection = true;
        }
    } else if (!standingTile) {
        // Off the map before it ever stood on it.
        TakeDamage(100);
    }
}

void Unit::UpdateOrderOnLayer() {
    SpriteRenderer* sr = spriteRenderer.Get();
    if (sr == nullptr) {
        return;
    }
    if (HoldsTarget() && target->standingTile) {
        sr->sortingOrder = target->standingTile->order + 3;
    } else {
        sr->sortingOrder = Utility::GetSortingOrder(gameObject()->Position().y);
    }
}

void Unit::SetTarget(GameElement* t, bool replace) {
    GameElement* current = target.Get();
    // Naming the current target again changes nothing while it lives, so a swing in progress is
    // not cut off.
    bool take = alive && t != nullptr && (t != current || current == nullptr || !current->alive);
    if (take && isHeavy && (t->isHeavy || HoldsTarget())) {
        take = false;
    }
    if (take) {
        // WaitToShoot reads target only when the blow lands, so a swing begun at the old target
        // would hit the new one.
        StopRoutine("WaitToShoot");
        target = Ref<GameElement>(t);
        updateDirection = true;
    }
    if (!replace) {
        // Cleared even when the answer was null or refused, or no further search would go out.
        lookingForTarget = false;
    }
}

void Unit::TakeDamage(float damage) {
    if (!alive || health <= 0) {
        return;
    }
    health -= damage;
    if (health <= 0) {
        blockedBy.Reset();
        health = 0;
        alive = false;
        Hub()->unitLogic->ReplaceTarget(this);
        if (isHeavy) {
            // Frees the victim, which would otherwise stay frozen; a hold by another heavy is left
            // alone.
            if (GameElement* t = target.Get(); t != nullptr && t->blockedBy == this) {
                t->blockedBy.Reset();
            }
        }
        // Ends a swing in progress, which could still put the dying unit back to standing.
        StopAllRoutines();
        SetAnimState(4);
        StartRoutine("WaitToDie", WaitToDie());
    }
    UpdateHealthBar();
    UpdateProgressBar();
}

Routine Unit::WaitToDie() {
    co_await Wait(0.75f);
    Hub()->unitLogic->PoolUnit(this);
}

} // namespace sw
