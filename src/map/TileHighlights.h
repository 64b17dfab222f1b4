#pragma once

#include "platform/base/Handle.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace sw {

class DelayBuild;
class Tile;

// The selection overlays of the map: the build menu's tile, the roots path it offers and the
// queued builds are lit, every other tile is dark. Lit once a frame by the grid, after everything
// that can change them has run, touching only the tiles that were or are lit.
class TileHighlights {
public:
    using Path = std::vector<Tile*>;

    // `hidden`: the interface is hidden, nothing is lit.
    void Refresh(Tile* menuTile, const std::optional<Path>& offered, const DelayBuild& queue, bool hidden);

private:
    std::vector<Ref<Tile>> lit;                      // lit by the last refresh
    std::vector<std::pair<Tile*, int32_t>> lighting; // what this refresh lights, and how
};

} // namespace sw
