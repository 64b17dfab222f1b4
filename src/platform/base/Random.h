#pragma once

#include <cstdint>

namespace sw {

// The one global uniform generator. Players get a clock seed; tests and the headless runner seed it.
// A PCG32 of our own, so that a seed gives the same numbers with every standard library.
class Random {
public:
    static void Seed(uint64_t seed);
    // Seeds from the clock and returns the seed used.
    static uint64_t SeedFromClock();
    static uint64_t CurrentSeed();

    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);

    static uint32_t NextUInt();
};

} // namespace sw
