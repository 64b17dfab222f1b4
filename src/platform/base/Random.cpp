/*
 * Holds one PCG32 generator that every draw advances, so the order of calls decides which number
 * each caller gets. If nobody seeds it, it seeds itself from the clock on first use, and
 * CurrentSeed reports that seed too. The ranges are built on the raw 32-bit draws.
 */
#include "platform/base/Random.h"

#include <chrono>

namespace sw {

namespace {

struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t inc = 0xda3e39cb94b95bdbULL;
    uint64_t seed = 0;

    void Seed(uint64_t s) {
        seed = s;
        state = 0;
        // The increment must be odd for the generator to run through its full period.
        inc = (s << 1u) | 1u;
        Next();
        state += s ^ 0x9E3779B97F4A7C15ULL;
        Next();
    }

    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        // A right rotation; the mask keeps the left shift below 32 when rot is 0, where a shift by
        // 32 would be undefined.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& Generator() {
    static Pcg32 gen = [] {
        Pcg32 g;
        g.Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return g;
    }();
    return gen;
}

} // namespace

void Random::Seed(uint64_t seed) {
    Generator().Seed(seed);
}

uint64_t Random::SeedFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto seed = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    seed %= 1000000000ULL; // short enough to type back in
    Seed(seed);
    return seed;
}

uint64_t Random::CurrentSeed() {
    return Generator().seed;
}

uint32_t Random::NextUInt() {
    return Generator().Next();
}

float Random::Value() {
    // Divided by 2^32 - 1, the largest draw, so that 1 can come up.
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first: max - min can overflow an int.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Lemire's nearly divisionless method: unbiased for any span.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        // Redraws the few low parts that would favour some results: for a span of 3 the threshold
        // is 1, so only a low part of 0 is drawn again.
        auto threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    // The high half lies in [0, span): with a span of 6, a draw of 2^31 gives 3.
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace sw
