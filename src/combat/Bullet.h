#pragma once

#include "combat/BulletType.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class GameElement;
class SpriteRenderer;

// A shot of a soldier or a tower. It follows its target and vanishes without effect when the
// target or the shooter dies in flight.
class Bullet : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    BulletType type = BulletType::SOLDIER;
    Ref<GameElement> target;
    int32_t damage = 0;
    // The shooter.
    Ref<GameElement> parent;
    bool updateDirection = true;
    bool alive = true;
    // Per-axis speed, world units per second.
    Vec2 direction;
    // Seconds since the direction was last aimed.
    float time = 0;

    void Init(BulletType t);
    void Move();
    void Hit();

protected:
    void Update() override;

private:
    void Vanish();
};

} // namespace sw
