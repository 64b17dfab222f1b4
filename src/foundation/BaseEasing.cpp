/*
 * Computes eased values in two stages: Curve turns time into a fraction of the way, and Ease
 * applies that fraction to the distance between start and end. Smooth is handled in Ease itself
 * and never reaches Curve. The in-out curves are built from pieces chosen by t, so a change to one
 * piece must keep it meeting its neighbour at the middle.
 */
#include "foundation/BaseEasing.h"

#include <cmath>

namespace sw {

namespace {

// Sets how far EaseInBack and EaseOutBack swing past the range, about 10 percent. EaseInOutBack
// has its own constants.
constexpr float kBack = 1.70158f;

// The curves as a fraction of the change c = e - b.
float Curve(BaseEasing::EasingType type, float t) {
    using E = BaseEasing::EasingType;
    switch (type) {
    case E::EaseInQuad:
        return t * t;
    case E::EaseOutQuad:
        return -t * (t - 2);
    case E::EaseInOutQuad: {
        float u = t * 2;
        if (u < 1) {
            return 0.5f * u * u;
        }
        // The second half is shifted so that it starts at 0.5 where the first half ends. For t =
        // 0.75, u becomes 0.5 and the result is 0.875.
        u -= 1;
        return -0.5f * (u * (u - 2) - 1);
    }
    case E::EaseInCubic:
        return t * t * t;
    case E::EaseOutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case E::EaseInOutCubic: {
        float u = t * 2;
        if (u < 1) {
            return 0.5f * u * u * u;
        }
        u -= 2;
        return 0.5f * (u * u * u + 2);
    }
    case E::EaseInQuart:
        return t * t * t * t;
    case E::EaseOutQuart: {
        float u = t - 1;
        return -(u * u * u * u - 1);
    }
    case E::EaseInOutQuart: {
        float u = t * 2;
        if (u < 1) {
            return 0.5f * u * u * u * u;
        }
        u -= 2;
        return -0.5f * (u * u * u * u - 2);
    }
    case E::EaseInQuint:
        return t * t * t * t * t;
    case E::EaseOutQuint: {
        float u = t - 1;
        return u * u * u * u * u + 1;
    }
    case E::EaseInOutQuint: {
        float u = t * 2;
        if (u < 1) {
            return 0.5f * u * u * u * u * u;
        }
        u -= 2;
        return 0.5f * (u * u * u * u * u + 2);
    }
    case E::EaseInSine:
        return -std::cos(t * kPi / 2) + 1;
    case E::EaseOutSine:
        return std::sin(t * kPi / 2);
    case E::EaseInOutSine:
        return -0.5f * (std::cos(kPi * t) - 1);
    case E::EaseInExpo:
        // The power alone would give about 0.001 at t = 0, so the start is pinned to exactly 0.
        // EaseOutExpo pins its end for the same reason.
        return t == 0 ? 0.f : std::pow(2.f, 10 * (t - 1));
    case E::EaseOutExpo:
        return t == 1 ? 1.f : -std::pow(2.f, -10 * t) + 1;
    case E::EaseInOutExpo: {
        if (t == 0) {
            return 0;
        }
        if (t == 1) {
            return 1;
        }
        float u = t * 2;
        if (u < 1) {
            return 0.5f * std::pow(2.f, 10 * (u - 1));
        }
        u -= 1;
        return 0.5f * (-std::pow(2.f, -10 * u) + 2);
    }
    // The circular curves need t within 0 to 1: at t = 1.1 the root's argument is negative and the
    // result is NaN.
    case E::EaseInCirc:
        return -(std::sqrt(1 - t * t) - 1);
    case E::EaseOutCirc: {
        float u = t - 1;
        return std::sqrt(1 - u * u);
    }
    case E::EaseInOutCirc: {
        float u = t * 2;
        if (u < 1) {
            return -0.5f * (std::sqrt(1 - u * u) - 1);
        }
        u -= 2;
        return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case E::EaseInBack:
        return t * t * ((kBack + 1) * t - kBack);
    case E::EaseOutBack: {
        float u = t - 1;
        return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case E::EaseInOutBack:
        if (t < 0.5f) {
            // Both halves give 0.5 at t = 0.5: here 2 * 0.25 * (3.5 - 2.5).
            return 2 * t * t * (7 * t - 2.5f);
        } else {
            float u = t - 1;
            return 1 + 2 * u * u * (7 * u + 2.5f);
        }
    case E::EaseInElastic:
        return t * t * t * t * std::sin(4.5f * kPi * t);
    case E::EaseOutElastic: {
        float u = t - 1;
        return 1 - u * u * u * u * std::cos(4.5f * kPi * t);
    }
    case E::EaseInOutElastic:
        if (t < 0.45f) {
            return 8 * t * t * t * t * std::sin(9 * kPi * t);
        }
        // A plain sine bridges the growing and the fading swing, passing through 0.5 at t = 0.5.
        if (t < 0.55f) {
            return 0.5f + 0.75f * std::sin(4 * kPi * t);
        } else {
            float u = t - 1;
            return 1 + 8 * u * u * u * u * std::sin(-9 * kPi * t);
        }
    case E::EaseInBounce:
        // The absolute value folds the wave's negative half upward, which makes the bounces, while
        // the power scales their height.
        return std::pow(2.f, 6 * (t - 1)) * std::fabs(std::sin(3.5f * kPi * t));
    case E::EaseOutBounce:
        return 1 - std::pow(2.f, -6 * t) * std::fabs(std::cos(3.5f * kPi * t));
    case E::EaseInOutBounce:
        if (t < 0.5f) {
            return 8 * std::pow(2.f, 8 * (t - 1)) * std::fabs(std::sin(7 * kPi * t));
        }
        return 1 - 8 * std::pow(2.f, -8 * t) * std::fabs(std::sin(7 * kPi * t));
    default:
        return Clamp01(t); // Linear and anything unknown
    }
}

} // namespace

float BaseEasing::Ease(EasingType type, float b, float e, float t) {
    if (type == EasingType::Smooth) {
        // For s = 0.25 the weight is 0.1875 - 0.03125 = 0.15625. Blending both ends by weight
        // returns exactly b at 0 and exactly e at 1.
        float s = Clamp01(t);
        float s2 = 3 * s * s - 2 * s * s * s;
        return e * s2 + b * (1 - s2);
    }
    return b + (e - b) * Curve(type, t);
}

// The axes share one fraction, so the point stays on the straight line through b and e, even when
// a curve overshoots.
Vec2 BaseEasing::Ease(EasingType type, const Vec2& b, const Vec2& e, float t) {
    return {Ease(type, b.x, e.x, t), Ease(type, b.y, e.y, t)};
}

Vec3 BaseEasing::Ease(EasingType type, const Vec3& b, const Vec3& e, float t) {
    return {Ease(type, b.x, e.x, t), Ease(type, b.y, e.y, t), Ease(type, b.z, e.z, t)};
}

} // namespace sw
