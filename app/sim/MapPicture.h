#pragma once

#include <string>

namespace sw {

class TileLogic;

// A top-down picture of the map for reviews and bug reports: a block of pixels per tile coloured
// by what stands there, hidden tiles dimmed, dark ground tinted, road outlined.
class MapPicture {
public:
    static bool Write(const TileLogic& grid, const std::string& path, int pixelsPerTile = 8);
};

} // namespace sw
