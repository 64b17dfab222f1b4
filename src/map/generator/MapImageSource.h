#pragma once

#include "platform/draw/PixelImage.h"

#include <string>
#include <vector>

namespace sw {

// The readable source of the map images: a text file with one character per pixel, top row first.
// Free text before the first section describes the map. Each section starts with a line "[kind]":
//   [quadrant]  0 green, 1 black, 2 red, 3 blue, . no quadrant (clear)
//   [land]      . empty, L land, # void, x dark ground, a b c d hidden corridors A to D
//   [special]   1 first-wave dark barracks, 2 second-wave dark barracks, K dark sage,
//               P dark protector, S tree candidate, A altar, U purify deposit; every other
//               character repeats the land grid underneath (and must match it), so that the
//               special grid reads as the whole map.
// Blank lines and lines starting with ';' are skipped inside a section.
class MapImageSource {
public:
    struct Layer {
        std::string kind;
        PixelImage image;
    };

    // Throws ContentError naming the source, the line and the column of the first fault.
    static std::vector<Layer> Parse(const std::string& text, const std::string& sourceName);
    static std::vector<Layer> ParseFile(const std::string& path);
    // "maps/x.txt" with one layer gives "maps/x.png"; with several, "maps/x_land.png" and so on.
    static std::string OutputPath(const std::string& sourcePath, const std::string& kind, size_t layerCount);
};

} // namespace sw
