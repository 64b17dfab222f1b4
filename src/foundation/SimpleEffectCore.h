#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>

namespace sw {

// A short attention animation played on an object in place (fade out, fade in, flash, pulse, spin,
// shake), shared by the mesh, sprite and interface variants, which only differ in what they read
// and write. The state the effect changes is saved when it starts and put back when it stops.
class SimpleEffectCore : public Component {
public:
    enum class Kind { FADE_OUT, FADE_IN, FLASH, PULSE, SPIN, SHAKE };

    bool useScaledTime = true;
    bool autoStart = false;
    int32_t autoStartCount = 1;
    float autoStartTime = 1;
    Vec3 originalAngle;
    Vec3 originalPos;
    Vec3 originalScale{1, 1, 1};
    float originalAlpha = 1;
    int32_t count = 0;
    bool infinite = false;
    bool first = false;
    float remainingTime = 0;
    float time = 0;
    std::function<void()> endFunc;
    bool onEffect = false;
    bool posChange = false;
    bool alphaChange = false;
    bool angleChange = false;
    bool scaleChange = false;

    // Puts back what the running effect changed and ends it; the end callback is not called.
    void Stop();

protected:
    // `count` 0 repeats until stopped; `time` is the length of one cycle in seconds.
    void Begin(Kind kind, int32_t count, float time, std::function<void()> endFunction);
    Kind RunningKind() const { return kind; }

    virtual float ReadAlpha() const = 0;
    virtual void WriteAlpha(float alpha) = 0;
    virtual Vec3 ReadPos() const = 0;
    virtual void WritePos(const Vec3& pos) = 0;
    virtual Vec3 ReadScale() const;
    virtual void WriteScale(const Vec3& scale);
    virtual Vec3 ReadAngle() const;
    virtual void WriteAngle(const Vec3& angle);
    // One frame of a turn: `elapsed` seconds of the current turn have passed, `dt` in this frame.
    virtual void SpinStep(float elapsed, float dt) = 0;
    // This frame's offset of a shake from the saved position.
    virtual Vec3 ShakeOffset() const = 0;
    // What `autoStart` starts, in the variant's own enumeration.
    virtual void AutoStartEffect() = 0;

    void Start() override;
    void Update() override;

private:
    void SaveOriginal();
    void RestoreOriginal();
    void EndByItself();
    // The two halves of a flash or a pulse: true when the whole effect ended.
    bool EndHalf();

    Kind kind = Kind::FADE_OUT;
};

} // namespace sw
