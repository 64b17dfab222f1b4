/*
 * Plays the shared effects on an interface rectangle, fading through its canvas group and moving
 * its anchored position. Each start first fills in the targets that are not set, then passes the
 * kind, count, time and end callback to the core. The core works through the overrides below,
 * which fall back to alpha 1 and a zero position when a target is gone.
 */
#include "foundation/BaseSimpleEffectsUI.h"

#include "foundation/SimpleEffectKinds.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace sw {

void BaseSimpleEffectsUI::FindTargets() {
    // The rectangle is only looked up, while a missing canvas group is added, since there is no
    // alpha to fade without one.
    if (!rectTransform) {
        rectTransform = Ref<RectTransform>(gameObject()->GetComponent<RectTransform>());
    }
    if (!canvasGroup) {
        canvasGroup = Ref<CanvasGroup>(gameObject()->GetOrAddComponent<CanvasGroup>());
    }
}

void BaseSimpleEffectsUI::StartEffect(EffectUIType type, int32_t n, float t,
                                      std::function<void()> endFunction) {
    // Comes before Begin so that the core's reads and writes reach real targets, not the
    // fallbacks.
    FindTargets();
    effectType = type;
    Begin(SimpleEffectKinds::Of(static_cast<int32_t>(type)), n, t, std::move(endFunction));
}

BaseSimpleEffectsUI* BaseSimpleEffectsUI::StartEffect(GameObject* g, EffectUIType type, int32_t n, float t,
                                                      std::function<void()> endFunction) {
    auto* e = g->GetOrAddComponent<BaseSimpleEffectsUI>();
    e->StartEffect(type, n, t, std::move(endFunction));
    return e;
}

float BaseSimpleEffectsUI::ReadAlpha() const {
    CanvasGroup* g = canvasGroup.Get();
    return g != nullptr ? g->alpha : 1.f;
}
void BaseSimpleEffectsUI::WriteAlpha(float alpha) {
    if (CanvasGroup* g = canvasGroup.Get()) {
        g->alpha = alpha;
    }
}

Vec3 BaseSimpleEffectsUI::ReadPos() const {
    RectTransform* r = rectTransform.Get();
    return r != nullptr ? Vec3(r->anchoredPosition) : Vec3();
}
void BaseSimpleEffectsUI::WritePos(const Vec3& pos) {
    if (RectTransform* r = rectTransform.Get()) {
        // Only x and y exist here; any z in the position is dropped.
        r->anchoredPosition = pos.XY();
    }
}

void BaseSimpleEffectsUI::SpinStep(float, float dt) {
    Vec3 a = ReadAngle();
    a.z += time > 0 ? dt * 360.f / time : 0.f;
    WriteAngle(a);
}

Vec3 BaseSimpleEffectsUI::ShakeOffset() const {
    // Two separate draws, so x and y shake independently, whereas the sprite version shares one
    // draw.
    return {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0};
}

} // namespace sw
