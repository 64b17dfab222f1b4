#include "foundation/BaseRandomizer.h"

#include "platform/base/Random.h"

#include <algorithm>
#include <cmath>

namespace sw {

BaseRandomizer::BaseRandomizer(int divisions) : divs(divisions) {
    used.assign(static_cast<size_t>(std::max(divs, 0)), false);
    Reset();
}

void BaseRandomizer::Reset() {
    currentCount = Random::Range(0, divs);
    lastRobin = -1;
    ResetUsed();
}

void BaseRandomizer::ResetUsed() {
    std::fill(used.begin(), used.end(), false);
}

bool BaseRandomizer::AllUsed() const {
    return std::all_of(used.begin(), used.end(), [](bool u) { return u; });
}

int BaseRandomizer::GetOrderedDivision() {
    if (divs <= 0) {
        return 0;
    }
    currentCount = (currentCount + 1) % divs;
    return currentCount;
}

int BaseRandomizer::DrawUnused(int exclude) {
    if (divs <= 0) {
        return 0;
    }
    if (AllUsed()) {
        ResetUsed();
    }
    // With one division there is nothing else to give: never loop forever avoiding it.
    if (divs == 1) {
        exclude = -1;
    }
    // If the only unused division is the excluded one, the group starts over without it.
    bool anyOther = false;
    for (int i = 0; i < divs; ++i) {
        if (!used[static_cast<size_t>(i)] && i != exclude) {
            anyOther = true;
        }
    }
    if (!anyOther) {
        ResetUsed();
    }
    while (true) {
        int d = Random::Range(0, divs);
        if (!used[static_cast<size_t>(d)] && d != exclude) {
            used[static_cast<size_t>(d)] = true;
            return d;
        }
    }
}

int BaseRandomizer::GetRandomDivision() {
    return DrawUnused(-1);
}

int BaseRandomizer::GetRoundRobin() {
    // The memory of the last value survives the start of a new group, which is exactly where a
    // repeat could otherwise happen.
    lastRobin = DrawUnused(lastRobin);
    return lastRobin;
}

float BaseRandomizer::GetCummulativeDistributionHigh(float f) {
    float u = Random::Range(0.f, f);
    return 1.f - std::exp(-u);
}

float BaseRandomizer::GetCummulativeDistributionLow(float f) {
    float u = Random::Range(0.f, f);
    return std::exp(-u);
}

} // namespace sw
