#pragma once

#include "foundation/SimpleEffectCore.h"

#include <cstdint>
#include <functional>

namespace sw {

class GameObject;

// Simple effects on objects drawn with a mesh: alpha on the material colour, turns about any axis,
// a shake of a hundredth of a world unit.
class BaseSimpleEffects : public SimpleEffectCore {
public:
    enum class EffectType : int32_t { fadeout, fadein, flash, pulse, spinX, spinY, spinZ, shake };

    EffectType autoStartEffect = EffectType::fadeout;
    EffectType effectType = EffectType::fadeout;

    // `count` 0 repeats until stopped.
    void StartEffect(EffectType type, int32_t count, float time, std::function<void()> endFunction = nullptr);
    // On the object's component, added when missing.
    static BaseSimpleEffects* StartEffect(GameObject* g, EffectType type, int32_t count, float time,
                                          std::function<void()> endFunction = nullptr);

protected:
    float ReadAlpha() const override;
    void WriteAlpha(float alpha) override;
    Vec3 ReadPos() const override;
    void WritePos(const Vec3& pos) override;
    void SpinStep(float elapsed, float dt) override;
    Vec3 ShakeOffset() const override;
    void AutoStartEffect() override { StartEffect(autoStartEffect, autoStartCount, autoStartTime); }
};

} // namespace sw
