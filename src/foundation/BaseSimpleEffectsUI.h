#pragma once

#include "foundation/SimpleEffectCore.h"
#include "platform/base/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <functional>

namespace sw {

class GameObject;

// Simple effects on interface rectangles: alpha on the canvas group (added when missing), the
// anchored position, turns about z, a shake of up to one canvas unit. Runs on real time by
// default, so that effects on menus play while the game is paused.
class BaseSimpleEffectsUI : public SimpleEffectCore {
public:
    enum class EffectUIType : int32_t { fadeout, fadein, flash, pulse, spin, shake };

    EffectUIType autoStartEffect = EffectUIType::fadeout;
    EffectUIType effectType = EffectUIType::fadeout;
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;

    BaseSimpleEffectsUI() { useScaledTime = false; }

    void StartEffect(EffectUIType type, int32_t count, float time,
                     std::function<void()> endFunction = nullptr);
    static BaseSimpleEffectsUI* StartEffect(GameObject* g, EffectUIType type, int32_t count, float time,
                                            std::function<void()> endFunction = nullptr);

protected:
    float ReadAlpha() const override;
    void WriteAlpha(float alpha) override;
    Vec3 ReadPos() const override;
    void WritePos(const Vec3& pos) override;
    void SpinStep(float elapsed, float dt) override;
    Vec3 ShakeOffset() const override;
    void AutoStartEffect() override { StartEffect(autoStartEffect, autoStartCount, autoStartTime); }

private:
    void FindTargets();
};

} // namespace sw
