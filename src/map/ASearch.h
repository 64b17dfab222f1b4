#pragma once

#include <cstdint>

namespace sw {

class Tile;

// The search node of the plain path search, one per tile; it holds the state of the last plain
// search only. The game's searches keep their nodes in PathSearch.
struct ASearch {
    bool wall = false;
    bool visited = false;
    Tile* parent = nullptr;
    int32_t gCost = 0;
    int32_t hCost = 0;

    int32_t FCost() const { return gCost + hCost; }
    void Init() {
        wall = false;
        visited = false;
        parent = nullptr;
        gCost = 0;
        hCost = 0;
    }
};

} // namespace sw
