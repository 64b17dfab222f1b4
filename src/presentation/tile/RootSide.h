#pragma once

namespace sw {

// The neighbour a root piece reaches: LEFT (x − 1, y), RIGHT (x + 1, y), TOP (x, y + 1),
// BOTTOM (x, y − 1); the CENTER piece is the knot under a structure and reaches none.
enum class RootSide { CENTER = 0, LEFT = 1, RIGHT = 2, TOP = 3, BOTTOM = 4 };

constexpr RootSide OppositeSide(RootSide s) {
    switch (s) {
    case RootSide::LEFT:
        return RootSide::RIGHT;
    case RootSide::RIGHT:
        return RootSide::LEFT;
    case RootSide::TOP:
        return RootSide::BOTTOM;
    case RootSide::BOTTOM:
        return RootSide::TOP;
    default:
        return RootSide::CENTER;
    }
}

} // namespace sw
