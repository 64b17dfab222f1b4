#pragma once

#include <cstdint>

namespace sw {

// A grid position: column `i` (a tile's posX) and row `j` (its posY).
struct ArrayPosition {
    int32_t i = 0;
    int32_t j = 0;

    ArrayPosition() = default;
    ArrayPosition(int32_t column, int32_t row) : i(column), j(row) {}
    // Off the grid: a plan that has no point to build on yet.
    static ArrayPosition None() { return {-1, -1}; }
    bool IsNone() const { return i < 0 || j < 0; }

    bool operator==(const ArrayPosition&) const = default;
};

} // namespace sw
