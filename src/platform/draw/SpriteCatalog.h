#pragma once

#include "platform/base/Math.h"

#include <string>
#include <vector>

namespace sw {

// What the engine knows about one piece of art: its size at 1x, where it is held, how many of its
// pixels make one world unit, and its nine-slice borders.
struct SpriteInfo {
    std::string name;
    int width = 0;  // pixels at 1x
    int height = 0; // pixels at 1x
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 128;
    // Nine-slice borders in 1x pixels.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    int id = -1; // the catalog's number for it, never reused in the process: an index for drawers

    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

// A look-up a drawer keeps per name it draws: finding the same name again costs one comparison
// of names instead of a search of the catalog.
struct SpriteLookup {
    std::string name;
    const SpriteInfo* info = nullptr;
    unsigned generation = 0; // the catalog's, when looked up
};

// The art of assets/art: every sprite is an SVG file ("units/soldier" is assets/art/units/soldier.svg).
// Its root element carries the 1x size (width, height) and optionally data-pivot="x y",
// data-border="left bottom right top" and data-ppu="pixels per unit".
class SpriteCatalog {
public:
    static constexpr float kDefaultPixelsPerUnit = 128;

    // nullptr and one log line naming the missing file when the art does not exist or is broken.
    static const SpriteInfo* Find(const std::string& name);
    // The same, remembered in `memo` while the name and the catalog stay the same.
    static const SpriteInfo* Find(const std::string& name, SpriteLookup& memo);
    static bool Exists(const std::string& name);
    // Every sprite under assets/art, sorted.
    static std::vector<std::string> AllNames();
    static std::string SvgPath(const std::string& name);
    // Reads the root element of an SVG; throws ContentError naming `name` when it is unusable.
    static SpriteInfo ParseSvg(const std::string& svgText, const std::string& name);
    static void Clear();
};

} // namespace sw
