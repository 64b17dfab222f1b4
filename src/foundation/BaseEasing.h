#pragma once

#include "platform/base/Math.h"

#include <cstdint>

namespace sw {

// Easing curves from b to e over t in [0, 1]. Only Linear and Smooth clamp t; the others are
// evaluated as given, so overshooting curves can leave the range.
class BaseEasing {
public:
    enum class EasingType : int32_t {
        Linear = 0,
        Smooth = 1,
        EaseInQuad = 2,
        EaseOutQuad = 3,
        EaseInOutQuad = 4,
        EaseInCubic = 5,
        EaseOutCubic = 6,
        EaseInOutCubic = 7,
        EaseInQuart = 8,
        EaseOutQuart = 9,
        EaseInOutQuart = 10,
        EaseInQuint = 11,
        EaseOutQuint = 12,
        EaseInOutQuint = 13,
        EaseInSine = 14,
        EaseOutSine = 15,
        EaseInOutSine = 16,
        EaseInExpo = 17,
        EaseOutExpo = 18,
        EaseInOutExpo = 19,
        EaseInCirc = 20,
        EaseOutCirc = 21,
        EaseInOutCirc = 22,
        EaseInBack = 23,
        EaseOutBack = 24,
        EaseInOutBack = 25,
        EaseInElastic = 26,
        EaseOutElastic = 27,
        EaseInOutElastic = 28,
        EaseInBounce = 29,
        EaseOutBounce = 30,
        EaseInOutBounce = 31,
    };

    static float Ease(EasingType type, float startValue, float endValue, float time);
    static Vec2 Ease(EasingType type, const Vec2& startValue, const Vec2& endValue, float time);
    static Vec3 Ease(EasingType type, const Vec3& startValue, const Vec3& endValue, float time);
};

} // namespace sw
