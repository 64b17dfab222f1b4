/*
 * Runs a tower's two clocks: one paces the search requests put in the shared queue, the other the
 * shots. Each frame the tile's current target is checked again for life and range, and is dropped
 * when it fails. Derived classes give the side, cycle, range, damage and bullet. Both clocks stand
 * still while the tile is blocked or dead, or before the game starts.
 */
#include "combat/Tower.h"

#include "combat/Bullet.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "core/view/SoundCues.h"
#include "map/Tile.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace sw {

void Tower::Init() {
    // The first shot comes at most two seconds after a target is in range.
    time = static_cast<float>(Cycle()) - 2;
}

void Tower::Update() {
    LevelHub* hub = Hub();
    Tile* tile = parentTile.Get();
    if (tile == nullptr || tile->blockedBy || !tile->alive || !hub->State().gameStarted) {
        return;
    }
    const ConfigLevel& config = *hub->levelConfig;
    float dt = hub->DeltaTime();
    time += dt;
    if (!tile->lookingForTarget) {
        searchTime += dt;
        if (searchTime >= config.unitSearchForTargetTime) {
            tile->lookingForTarget = true;
            hub->unitLogic->findTargetQueue.emplace_back(tile, FindsEnemies(), true, true, Range());
            searchTime = 0;
        }
    }
    auto cycle = static_cast<float>(Cycle());
    GameElement* t = tile->target.Get();
    if (t != nullptr && t->alive && Utility::GameElementDistance(tile, t) <= static_cast<float>(Range())) {
        if (time >= cycle) {
            if (hub->audioLogic && Utility::InCamera(tile->BulletTargetPosition())) {
                hub->audioLogic->PlaySound("shoot");
            }
            Shoot(t);
            // Subtracting keeps the overrun, so the rate stays even: with a cycle of 3, a shot at
            // 3.2 leaves 0.2.
            time -= cycle;
        }
        return;
    }
    // Without a target at most one shot is kept ready, so a long idle spell does not turn into a
    // burst.
    time = std::min(time, cycle);
    // Ask again at once, unless a request is already pending (see Unit::Update).
    if (!tile->lookingForTarget) {
        searchTime = config.unitSearchForTargetTime;
    }
    tile->target.Reset();
}

void Tower::Shoot(GameElement* g) {
    Tile* tile = parentTile.Get();
    if (tile == nullptr || g == nullptr) {
        return;
    }
    Bullet* b = Hub()->unitLogic->GetBullet(BulletKind());
    Vec3 from = tile->BulletTargetPosition();
    GameObject* bg = b->gameObject();
    // The bullet keeps its own z and takes only x and y from the tile.
    bg->SetPosition({from.x, from.y, bg->Position().z});
    b->target = Ref<GameElement>(g);
    b->parent = Ref<GameElement>(tile);
    b->damage = Damage();
}

} // namespace sw
