/*
 * Checks the easing curves in two ways. A table compares chosen curves with worked values on the
 * range 0 to 10, and a sweep runs the types 0 to 31 on the range 3 to 7, where a lost start offset
 * would show. The vector overload is checked last, with a different range for each component.
 */
#include "foundation/BaseEasing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sw {
namespace {

using E = BaseEasing::EasingType;

TEST(EasingTest, KnownValues) {
    struct Case {
        E type;
        float t;
        float expected;
    };
    // Clamping differs by curve: EaseInQuad at 1.5 goes on to 10 * 1.5 * 1.5 = 22.5, while Linear
    // stops at 10. EaseInOutBack at 0.25 gives 1.25 * (1.75 - 2.5) = -0.9375, so a result may lie
    // outside the range.
    const Case cases[] = {
        {E::Linear, 1.5f, 10.f},         // clamped
        {E::Linear, 0.25f, 2.5f},        //
        {static_cast<E>(99), 0.5f, 5.f}, // unknown types are linear
        {E::Smooth, 0.5f, 5.f},          //
        {E::Smooth, -1.f, 0.f},          // clamped
        {E::EaseInQuad, 1.5f, 22.5f},    // not clamped
        {E::EaseOutQuad, 0.5f, 7.5f},    //
        {E::EaseInOutQuad, 0.25f, 1.25f},
        {E::EaseInCubic, 0.5f, 1.25f},
        {E::EaseOutCubic, 0.5f, 8.75f},
        {E::EaseInOutQuint, 0.5f, 5.f},
        {E::EaseInSine, 1.f, 10.f},
        {E::EaseInExpo, 0.f, 0.f},
        {E::EaseOutExpo, 1.f, 10.f},
        {E::EaseInCirc, 1.f, 10.f},
        {E::EaseInBack, 1.f, 10.f},
        {E::EaseOutBack, 0.f, 0.f},
        {E::EaseInOutBack, 0.25f, 10 * 2 * 0.0625f * (7 * 0.25f - 2.5f)},
        {E::EaseInElastic, 1.f, 10 * std::sin(4.5f * 3.14159265f)},
        {E::EaseOutElastic, 1.f, 10.f - 0.f},
        {E::EaseInOutElastic, 0.5f, 10 * (0.5f + 0.75f * std::sin(2 * 3.14159265f))},
        {E::EaseInBounce, 1.f, 10 * std::fabs(std::sin(3.5f * 3.14159265f))},
        {E::EaseOutBounce, 0.f, 0.f},
        {E::EaseInOutBounce, 1.f, 10.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(BaseEasing::Ease(c.type, 0.f, 10.f, c.t), c.expected, 1e-3)
            << "type " << static_cast<int>(c.type) << " t " << c.t;
    }
}

TEST(EasingTest, EveryCurveStartsAtTheStartAndVectorsEaseEachComponent) {
    for (int i = 0; i <= 31; ++i) {
        auto type = static_cast<E>(i);
        EXPECT_NEAR(BaseEasing::Ease(type, 3.f, 7.f, 0.f), 3.f, 1e-3) << i;
        if (type != E::EaseInElastic && type != E::EaseInBounce) {
            EXPECT_NEAR(BaseEasing::Ease(type, 3.f, 7.f, 1.f), 7.f, 1e-3) << i;
        }
    }
    // At 0.5 the quadratic share is 0.25, so x = 0 + 10 * 0.25, y = 10 + 10 * 0.25 and z = -2 + 4
    // * 0.25.
    Vec3 v = BaseEasing::Ease(E::EaseInQuad, Vec3{0, 10, -2}, Vec3{10, 20, 2}, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 2.5f);
    EXPECT_FLOAT_EQ(v.y, 12.5f);
    EXPECT_FLOAT_EQ(v.z, -1.f);
}

} // namespace
} // namespace sw
