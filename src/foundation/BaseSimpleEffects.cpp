/*
 * Plays fades, flashes, pulses, spins and shakes on mesh objects by giving the shared effect core
 * its access to alpha, local position and angle. Starting an effect records the exact type, then
 * hands the core a coarser kind with the count, time and end callback. The type is kept because
 * the three spin types share one kind, and the spin step reads it back to pick the axis.
 */
#include "foundation/BaseSimpleEffects.h"

#include "foundation/BaseExtensionsColor.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace sw {

namespace {
// The three spin types collapse into SPIN; a value outside the enum ends up as FADE_OUT.
SimpleEffectCore::Kind KindOf(BaseSimpleEffects::EffectType t) {
    using T = BaseSimpleEffects::EffectType;
    switch (t) {
    case T::fadeout:
        return SimpleEffectCore::Kind::FADE_OUT;
    case T::fadein:
        return SimpleEffectCore::Kind::FADE_IN;
    case T::flash:
        return SimpleEffectCore::Kind::FLASH;
    case T::pulse:
        return SimpleEffectCore::Kind::PULSE;
    case T::spinX:
    case T::spinY:
    case T::spinZ:
        return SimpleEffectCore::Kind::SPIN;
    case T::shake:
        return SimpleEffectCore::Kind::SHAKE;
    }
    return SimpleEffectCore::Kind::FADE_OUT;
}
} // namespace

void BaseSimpleEffects::StartEffect(EffectType type, int32_t n, float t, std::function<void()> endFunction) {
    // Stored before Begin, so that a spin step finds the axis of the new effect.
    effectType = type;
    Begin(KindOf(type), n, t, std::move(endFunction));
}

BaseSimpleEffects* BaseSimpleEffects::StartEffect(GameObject* g, EffectType type, int32_t n, float t,
                                                  std::function<void()> endFunction) {
    auto* e = g->GetOrAddComponent<BaseSimpleEffects>();
    e->StartEffect(type, n, t, std::move(endFunction));
    return e;
}

float BaseSimpleEffects::ReadAlpha() const {
    return BaseExtensionsColor::GetMeshColor(gameObject()).a;
}
void BaseSimpleEffects::WriteAlpha(float alpha) {
    BaseExtensionsColor::SetMeshColorAlpha(gameObject(), alpha);
}
Vec3 BaseSimpleEffects::ReadPos() const {
    return gameObject()->localPosition;
}
void BaseSimpleEffects::WritePos(const Vec3& pos) {
    gameObject()->localPosition = pos;
}

void BaseSimpleEffects::SpinStep(float elapsed, float) {
    // The turn is set from the elapsed share of the cycle, so it never drifts.
    float turn = time > 0 ? elapsed / time * 360.f : 0.f;
    // Starts from originalAngle, not the current angle: with time 2, an elapsed 0.5 gives a turn
    // of 90 degrees on one axis, while the other two keep their original values.
    Vec3 a = originalAngle;
    if (effectType == EffectType::spinX) {
        a.x += turn;
    } else if (effectType == EffectType::spinY) {
        a.y += turn;
    } else {
        a.z += turn;
    }
    WriteAngle(a);
}

Vec3 BaseSimpleEffects::ShakeOffset() const {
    // One draw serves all three axes, so the shake runs along a diagonal.
    float e = Random::Range(-0.01f, 0.01f);
    return {e, e, e};
}

} // namespace sw
