#pragma once

namespace sw {

struct ConfigTileLayers;

// The template "Tile": the tile's rules and, on children of its object, the layers of its look.
class TileTemplate {
public:
    static constexpr const char* kName = "Tile";
    static void Register(const ConfigTileLayers& layers);
};

} // namespace sw
