#pragma once

#include "combat/BulletType.h"
#include "combat/GameElement.h"
#include "combat/UnitType.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"

#include <cstdint>

namespace sw {

class Animator;
class SpriteRenderer;
class Tile;

// A moving fighter of either side. Each frame it asks for a target when it has none, walks the
// roads toward it, and attacks once it is in range with a straight road between them.
class Unit : public GameElement {
public:
    Ref<SpriteRenderer> spriteRenderer;
    // Plays the unit's clips by "AnimState": 0 spawning, 1 standing, 2 walking, 3 attacking,
    // 4 dying. Set on the template.
    Ref<Animator> animator;
    // The last state told to the animator.
    int32_t animState = 0;
    UnitType type = UnitType::SOLDIER;
    // The barracks tile that counts this unit against its limit.
    Ref<Tile> spawnerTile;
    float time = 0;
    // Tiles per second.
    float speed = 0;
    // Tile widths.
    float range = 0;
    int32_t cycle = 0;
    float searchTime = 0;
    float moveTileTime = 0;
    // Per-axis walking speed, world units per second.
    Vec2 direction;
    Vec2 toPos;
    bool updateDirection = true;
    Ref<Tile> lastTargetTile;
    float moveTime = 0;
    // Keeps a crowd from walking in single file: added to every tile centre walked to.
    Vec2 offset;

    void TakeDamage(float damage) override;
    void SetTarget(GameElement* t, bool replace) override;
    // Readies a new or pooled unit; `immediate` (loaded games) makes it alive at once.
    virtual void Init(bool immediate);
    virtual void Shoot() {}

    void Move();
    void UpdateStandingTile();
    void UpdateOrderOnLayer();
    // A heavy latched onto its target.
    bool HoldsTarget() const;
    void SetAnimState(int32_t state);

protected:
    void Update() override;
    // The kind's numbers, after the common part of Init.
    void InitKind(UnitType kind, float speed, int32_t cycle, float range, int32_t life, bool heavy);
    void FireBullet(BulletType bulletType, int32_t damage);
    void Bite(int32_t damage);

private:
    Routine WaitToLive();
    Routine WaitToShoot();
    Routine WaitToDie();
};

} // namespace sw
