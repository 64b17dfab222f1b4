#pragma once

#include "foundation/SimpleEffectCore.h"
#include "platform/base/Handle.h"
#include "platform/draw/SpriteRenderer.h"

#include <cstdint>
#include <functional>

namespace sw {

class GameObject;

// Simple effects on sprites: alpha on the sprite colour, turns about z, a shake of a hundredth of
// a world unit.
class BaseSimpleEffects2D : public SimpleEffectCore {
public:
    enum class EffectType : int32_t { fadeout, fadein, flash, pulse, spin, shake };

    EffectType autoStartEffect = EffectType::fadeout;
    // The object's own sprite when not set.
    Ref<SpriteRenderer> spriteRenderer;
    EffectType effectType = EffectType::fadeout;

    void StartEffect(EffectType type, int32_t count, float time, std::function<void()> endFunction = nullptr);
    static BaseSimpleEffects2D* StartEffect(GameObject* g, EffectType type, int32_t count, float time,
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
    SpriteRenderer* Sprite() const;
};

} // namespace sw
