/*
 * Flies a pooled shot at a target that may move. Each frame Update hits, moves or gives up; both
 * endings drop the target, clear alive and hand the bullet back to the unit logic's pool. Init
 * wipes target, parent and damage, so whoever fires must set them after calling it, or the next
 * Update makes the bullet vanish.
 */
#include "combat/Bullet.h"

#include "combat/GameElement.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "core/view/ColorTheme.h"
#include "foundation/BaseUtility.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace sw {

namespace {
// Seconds between two aims at a moving target.
constexpr float kReaimTime = 0.2f;

} // namespace

void Bullet::Init(BulletType t) {
    type = t;
    LevelHub* hub = Hub();
    const ConfigUI& ui = *hub->uiConfig;
    const ColorTheme* theme = hub->colorLogic.Get();
    if (SpriteRenderer* sr = spriteRenderer.Get()) {
        switch (t) {
        case BulletType::DARK_SOLDIER:
        case BulletType::DARK_PROTECTOR:
            sr->color = ui.darkProtectorColor;
            break;
        case BulletType::PURIFY:
            sr->color = ui.purifyColor;
            break;
        case BulletType::SOLDIER:
            // The player's shots wear the colours of the theme on screen.
            if (theme != nullptr) {
                sr->color = theme->Colors().barrakcsColor;
            }
            break;
        case BulletType::PROTECTOR:
            if (theme != nullptr) {
                sr->color = theme->Colors().protectorColor;
            }
            break;
        }
    }
    target.Reset();
    parent.Reset();
    damage = 0;
    // Forces an aim on the first Move: direction is still zero, and without this the bullet would
    // hang still until the re-aim time had passed.
    updateDirection = true;
    alive = true;
    direction = {0, 0};
    time = 0;
}

void Bullet::Update() {
    LevelHub* hub = Hub();
    GameElement* t = target.Get();
    GameElement* shooter = parent.Get();
    if (alive && t != nullptr && t->alive && shooter != nullptr && shooter->alive &&
        hub->State().gameStarted) {
        GameObject* g = gameObject();
        Vec3 pos = g->Position();
        if (spriteRenderer) {
            spriteRenderer->sortingOrder = Utility::GetSortingOrder(pos.y);
        }
        // The hit radius is a tenth of a tile's height. It is tested before the step, so a bullet
        // that arrives in this frame hits in the next.
        if (Utility::Distance(t->BulletTargetPosition().XY(), pos.XY()) <= 0.1f * hub->uiConfig->tileSizeY) {
            Hit();
        } else {
            Move();
        }
    } else {
        Vanish();
    }
}

void Bullet::Move() {
    LevelHub* hub = Hub();
    float dt = hub->DeltaTime();
    GameObject* g = gameObject();
    Vec3 pos = g->Position();
    Vec3 aim = target->BulletTargetPosition();
    time += dt;
    if (time > kReaimTime || updateDirection) {
        time = 0;
        updateDirection = false;
        const ConfigUI& ui = *hub->uiConfig;
        auto speed = static_cast<float>(hub->levelConfig->bullet_speed);
        Vec2 u = Utility::GetDirection(pos.XY(), aim.XY());
        // Only sizes are kept, since StepToward is given the aim point itself. A u of (-0.6, 0.8)
        // with speed 5 and tiles of 1 by 0.5 gives (3, 2).
        direction = {std::fabs(u.x) * speed * ui.tileSizeX, std::fabs(u.y) * speed * ui.tileSizeY};
    }
    // The aim point is fresh in each frame; between two aims only the split of speed over the axes
    // is out of date.
    g->SetPosition({BaseUtility::StepToward(pos.x, aim.x, direction.x * dt),
                    BaseUtility::StepToward(pos.y, aim.y, direction.y * dt), pos.z});
}

void Bullet::Hit() {
    GameElement* t = target.Get();
    // The bullet is marked as spent before the damage is dealt, so whatever the damage sets off
    // finds it without a target.
    target.Reset();
    alive = false;
    if (t != nullptr) {
        t->TakeDamage(static_cast<float>(damage));
    }
    Hub()->unitLogic->PoolBullet(this);
}

void Bullet::Vanish() {
    target.Reset();
    alive = false;
    Hub()->unitLogic->PoolBullet(this);
}

} // namespace sw
