#pragma once

#include "core/config/ConfigColors.h"

#include <array>
#include <cstdint>
#include <string>

namespace sw {

// The four colour themes of the map, from the player holding its own (1) to the dark side
// winning (4), and the number of shades each ground colour comes in. Authored in
// assets/config/colors.json.
struct ConfigColorThemes {
    static constexpr int kThemes = 4;

    int32_t colorRange = 1;
    std::array<ConfigColors, kThemes> themes;

    // Throws ContentError naming the file and the field.
    static ConfigColorThemes Load(const std::string& path);
    static ConfigColorThemes FromText(const std::string& text, const std::string& source);
};

} // namespace sw
