#pragma once

#include <cstdint>

namespace sw {

struct BaseRange {
    float min = 0;
    float max = 0;

    // Uniform in [min, max].
    float GetRandom() const;
    float GetLerp(float l) const;
};

struct BaseRangeInt {
    int32_t min = 0;
    int32_t max = 0;

    // Uniform from min to max, both included; min when min >= max.
    int32_t GetRandom() const;
    // Rounded to the nearest integer, halves to even.
    int32_t GetLerp(float l) const;
};

} // namespace sw
