#pragma once

#include <vector>

namespace sw {

// Spreads successive random choices over a fixed number of divisions (the map generator uses one
// per quadrant).
class BaseRandomizer {
public:
    explicit BaseRandomizer(int divisions = 4);

    void Reset();
    // Each group of `divs` calls returns every division once, in random order.
    int GetRandomDivision();
    // Starts at a random division, then visits them in order.
    int GetOrderedDivision();
    // As GetRandomDivision, never the same value twice in a row.
    int GetRoundRobin();
    bool AllUsed() const;

    static float GetCummulativeDistributionHigh(float f);
    static float GetCummulativeDistributionLow(float f);

    std::vector<bool> used;
    int currentCount = 0;
    int divs = 4;
    int lastRobin = -1;

private:
    // The draw shared by GetRandomDivision and GetRoundRobin; `exclude` is never returned
    // unless it is the only division.
    int DrawUnused(int exclude);
    void ResetUsed();
};

} // namespace sw
