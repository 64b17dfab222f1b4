#pragma once

#include "platform/base/Handle.h"

#include <cstdint>

namespace sw {

class Tile;

// The path-search node every tile owns. It holds the state of the last search only.
struct ASearch {
    bool wall = false;
    bool visited = false;
    Tile* parent = nullptr;
    int32_t gCost = 0;
    int32_t hCost = 0;
    // Bookkeeping of the fast search: when the tile joined the open set, and whether it left it.
    uint32_t openOrder = 0;
    bool closed = false;

    int32_t FCost() const { return gCost + hCost; }
    void Init() {
        wall = false;
        visited = false;
        parent = nullptr;
        gCost = 0;
        hCost = 0;
        openOrder = 0;
        closed = false;
    }
};

} // namespace sw
