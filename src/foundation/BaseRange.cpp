/*
 * Draws random values from a range and interpolates across it, with the interpolation factor
 * clamped to 0..1.
 */
#include "foundation/BaseRange.h"

#include "platform/base/Math.h"
#include "platform/base/Random.h"

namespace sw {

float BaseRange::GetRandom() const {
    return Random::Range(min, max);
}

float BaseRange::GetLerp(float l) const {
    return min + Clamp01(l) * (max - min);
}

int32_t BaseRangeInt::GetRandom() const {
    if (min >= max) {
        return min;
    }
    // The integer Range leaves out its upper bound: 1 to 3 is drawn as Range(1, 4).
    return Random::Range(min, max + 1);
}

int32_t BaseRangeInt::GetLerp(float l) const {
    return min + RoundHalfToEven(Clamp01(l) * static_cast<float>(max - min));
}

} // namespace sw
