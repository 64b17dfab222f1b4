#pragma once

namespace sw {

class ConfigUI;
struct ConfigTileLayers;

// The template "Tile": the tile's rules, the diamond a press on the map meets, and on children of
// its object the layers of its look.
class TileTemplate {
public:
    static constexpr const char* kName = "Tile";
    static void Register(const ConfigTileLayers& layers, const ConfigUI& ui);
};

} // namespace sw
