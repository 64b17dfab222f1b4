#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <vector>

namespace sw {

class GameElement;
class Tile;

// Shared geometry of the map. Distances on the map count the vertical difference double, which
// turns the isometric diamond back into a square grid.
class Utility {
public:
    static float Distance(const Vec2& from, const Vec2& to);
    static Vec2 GetDirection(const Vec2& from, const Vec2& to);
    // Chebyshev distance on the grid; 1000 when either tile is missing.
    static int32_t TileDistance(const Tile* t1, const Tile* t2);
    // Distance between the bullet targets of two elements, in tile widths; 1000 when one is missing.
    static float GameElementDistance(const GameElement* e1, const GameElement* e2);
    // The point projects inside the screen through the main camera (edges included).
    static bool InCamera(const Vec3& pos);
    // Lower sprites are drawn over higher ones.
    static int32_t GetSortingOrder(float y);
    // Appends the two numbers in random order.
    static void AddPairToList(std::vector<int32_t>& list, int32_t n1, int32_t n2);
    // 0, 1, 2, 3 with 0 and 3 adjacent and 1 and 2 adjacent, in one of eight orders.
    static std::vector<int32_t> GetPairedArray();
};

} // namespace sw
