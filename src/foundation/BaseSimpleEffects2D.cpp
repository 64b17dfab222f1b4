/*
 * Plays the shared effects on a sprite: the core decides what happens when, and the overrides here
 * read and write the sprite's alpha, the local position and the z angle. A missing sprite is
 * tolerated, with alpha read as 1 and writes dropped.
 */
#include "foundation/BaseSimpleEffects2D.h"

#include "foundation/SimpleEffectKinds.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace sw {

void BaseSimpleEffects2D::StartEffect(EffectType type, int32_t n, float t,
                                      std::function<void()> endFunction) {
    effectType = type;
    // The kind is looked up by the enum's number, and the interface effects use the same function,
    // so both enums must keep the same order.
    Begin(SimpleEffectKinds::Of(static_cast<int32_t>(type)), n, t, std::move(endFunction));
}

BaseSimpleEffects2D* BaseSimpleEffects2D::StartEffect(GameObject* g, EffectType type, int32_t n, float t,
                                                      std::function<void()> endFunction) {
    auto* e = g->GetOrAddComponent<BaseSimpleEffects2D>();
    e->StartEffect(type, n, t, std::move(endFunction));
    return e;
}

// The fallback is not stored, so a sprite added to the object later is still found.
SpriteRenderer* BaseSimpleEffects2D::Sprite() const {
    SpriteRenderer* s = spriteRenderer.Get();
    return s != nullptr ? s : gameObject()->GetComponent<SpriteRenderer>();
}

float BaseSimpleEffects2D::ReadAlpha() const {
    SpriteRenderer* s = Sprite();
    return s != nullptr ? s->color.a : 1.f;
}
void BaseSimpleEffects2D::WriteAlpha(float alpha) {
    if (SpriteRenderer* s = Sprite()) {
        s->color.a = alpha;
    }
}

// Only x and y move; the depth stays.
Vec3 BaseSimpleEffects2D::ReadPos() const {
    return gameObject()->localPosition;
}
void BaseSimpleEffects2D::WritePos(const Vec3& pos) {
    Vec3& p = gameObject()->localPosition;
    p.x = pos.x;
    p.y = pos.y;
}

void BaseSimpleEffects2D::SpinStep(float, float dt) {
    // Adds to the current angle, unlike the mesh version: with time 2, a dt of 0.1 turns the
    // sprite by 18 degrees.
    Vec3 a = ReadAngle();
    a.z += time > 0 ? dt * 360.f / time : 0.f;
    WriteAngle(a);
}

Vec3 BaseSimpleEffects2D::ShakeOffset() const {
    float e = Random::Range(-0.01f, 0.01f);
    return {e, e, 0};
}

} // namespace sw
