/*
 * Runs one effect at a time on a countdown. Begin saves the object's state and sets
 * `remainingTime`; Update lowers it each frame and writes alpha, scale, angle or position through
 * the virtual accessors. An effect that runs out goes through EndByItself, which restores and then
 * calls back, while Stop only restores. The change flags tell the restore which values the effect
 * touched.
 */
#include "foundation/SimpleEffectCore.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace sw {

Vec3 SimpleEffectCore::ReadScale() const {
    return gameObject()->localScale;
}
void SimpleEffectCore::WriteScale(const Vec3& scale) {
    gameObject()->localScale = scale;
}
Vec3 SimpleEffectCore::ReadAngle() const {
    return gameObject()->localEulerAngles;
}
void SimpleEffectCore::WriteAngle(const Vec3& angle) {
    gameObject()->localEulerAngles = angle;
}

void SimpleEffectCore::SaveOriginal() {
    originalAngle = ReadAngle();
    originalPos = ReadPos();
    originalScale = ReadScale();
    originalAlpha = ReadAlpha();
}

void SimpleEffectCore::RestoreOriginal() {
    if (alphaChange) {
        WriteAlpha(originalAlpha);
    }
    if (scaleChange) {
        WriteScale(originalScale);
    }
    if (angleChange) {
        WriteAngle(originalAngle);
    }
    if (posChange) {
        WritePos(originalPos);
    }
}

void SimpleEffectCore::Stop() {
    if (!onEffect) {
        return;
    }
    RestoreOriginal();
    onEffect = false;
}

void SimpleEffectCore::Begin(Kind k, int32_t n, float t, std::function<void()> endFunction) {
    // Must come before SaveOriginal, or the half-animated values of a running effect would be
    // saved as the original. It also needs the old change flags, which are cleared further down.
    // The replaced effect's callback is dropped without a call.
    Stop();
    SaveOriginal();
    endFunc = std::move(endFunction);
    onEffect = true;
    kind = k;
    count = n;
    time = t;
    infinite = n == 0;
    first = true;
    posChange = alphaChange = angleChange = scaleChange = false;
    switch (k) {
    case Kind::FADE_OUT:
        alphaChange = true;
        remainingTime = t;
        break;
    case Kind::FADE_IN:
        alphaChange = true;
        remainingTime = t;
        WriteAlpha(0);
        break;
    case Kind::FLASH:
        alphaChange = true;
        // Flash and pulse count down half a cycle at a time; EndHalf adds the next half.
        remainingTime = t / 2;
        break;
    case Kind::PULSE:
        scaleChange = true;
        remainingTime = t / 2;
        break;
    case Kind::SPIN:
        angleChange = true;
        remainingTime = t;
        break;
    case Kind::SHAKE:
        posChange = true;
        // A shake has no separate cycles, so the whole run is one countdown: 3 times 0.5 seconds
        // is 1.5.
        remainingTime = static_cast<float>(n) * t;
        break;
    }
}

void SimpleEffectCore::Start() {
    if (autoStart) {
        AutoStartEffect();
    }
}

void SimpleEffectCore::EndByItself() {
    // The callback may start the next effect on this very component.
    std::function<void()> callback = std::move(endFunc);
    endFunc = nullptr;
    // Ending before the callback matters: a Stop afterwards would cancel an effect the callback
    // had just begun.
    Stop();
    if (callback) {
        callback();
    }
}

bool SimpleEffectCore::EndHalf() {
    if (first) {
        first = false;
    } else {
        // `count` drops only after a second half, so a count of 2 passes through here for four
        // halves before it returns true.
        --count;
        if (count <= 0 && !infinite) {
            return true;
        }
        first = true;
    }
    // The overshoot of this frame counts against the next half, so repeated cycles keep time.
    remainingTime += time / 2;
    return false;
}

void SimpleEffectCore::Update() {
    if (!onEffect) {
        return;
    }
    const Time& clock = Engine::Get().GetTime();
    float dt = useScaledTime ? clock.deltaTime : clock.unscaledDeltaTime;
    remainingTime -= dt;
    bool left = remainingTime > 0;
    // A cycle of no length has nothing to animate: it is over at its first frame.
    float rate = time > 0 ? dt / time : 1.f;
    switch (kind) {
    case Kind::FADE_OUT:
        if (left) {
            // With a time of 2 and a frame of 0.5, `rate` is 0.25, so an original alpha of 0.8
            // falls by 0.2 per frame.
            WriteAlpha(std::max(0.f, ReadAlpha() - rate * originalAlpha));
        } else {
            // EndByItself restores `originalAlpha`, so the final value has to replace the saved
            // one first. A Stop midway still brings back the saved alpha.
            originalAlpha = 0; // stays transparent
            EndByItself();
        }
        return;
    case Kind::FADE_IN:
        // Rises toward opaque from wherever it started, also from nothing.
        if (left) {
            WriteAlpha(std::min(1.f, ReadAlpha() + rate));
        } else {
            originalAlpha = 1;
            EndByItself();
        }
        return;
    case Kind::FLASH:
        if (left) {
            // The rates of half a cycle add up to about 0.5, so alpha sinks to half its original
            // and climbs back.
            WriteAlpha(ReadAlpha() + (first ? -rate : rate) * originalAlpha);
            return;
        }
        // Writing the exact turning value keeps per-frame rounding from building up over the
        // cycles.
        WriteAlpha(first ? originalAlpha / 2 : originalAlpha);
        if (EndHalf()) {
            EndByItself();
        }
        return;
    case Kind::PULSE:
        if (left) {
            // An eighth over half a cycle.
            WriteScale(ReadScale() + originalScale * ((first ? rate : -rate) / 4));
            return;
        }
        WriteScale(first ? originalScale * (9.f / 8.f) : originalScale);
        if (EndHalf()) {
            EndByItself();
        }
        return;
    case Kind::SPIN:
        if (left) {
            SpinStep(time - remainingTime, dt);
            return;
        }
        WriteAngle(originalAngle);
        // The old count is compared: 1 ends after this turn, 2 allows one more.
        if (count-- <= 1 && !infinite) {
            EndByItself();
            return;
        }
        // Added rather than assigned so the overshoot carries over: -0.02 with a time of 1 leaves
        // 0.98.
        remainingTime += time;
        return;
    case Kind::SHAKE:
        if (left || infinite) {
            // Offsets start from the saved position, so they do not add up and let the object
            // wander.
            WritePos(originalPos + ShakeOffset());
        } else {
            EndByItself();
        }
        return;
    }
}

} // namespace sw
