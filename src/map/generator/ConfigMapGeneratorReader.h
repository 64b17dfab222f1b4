#pragma once

#include "core/GameMode.h"
#include "map/generator/ConfigMapGenerator.h"

#include <string>

namespace sw {

class ConfigLevel;

// Loads the map images from a folder: "quadrants.png" and "modes/<MODE>_land.png",
// "modes/<MODE>_special.png" for every GameMode name. Throws ContentError naming the file.
class ConfigMapGeneratorReader {
public:
    static ConfigMapGenerator Load(const std::string& mapsFolder);
    static std::string QuadrantFile(const std::string& mapsFolder);
    static std::string LandFile(const std::string& mapsFolder, GameMode mode);
    static std::string SpecialFile(const std::string& mapsFolder, GameMode mode);

    // Checks each mode's images against its map size: every painted special lands on the grid, the
    // tree candidates (four in the attack modes) stand clear of the edges so that the deposits around
    // the tree fit. The error names the mode's tuning file and its tileMapSize, or the image.
    static void CheckAgainst(const ConfigMapGenerator& maps, const ConfigLevel& level,
                             const std::string& mapsFolder, const std::string& configFolder);
};

} // namespace sw
