#pragma once

#include "platform/base/Color.h"

namespace sw {

// The colours the interface gives the three resources: seeds in the seeders' colour, water and
// nutrients in the current colour theme's extractor colours (they follow the theme).
struct ThemeColors {
    Color seeds = Color::White();
    Color water = Color::White();
    Color nutrients = Color::White();

    static ThemeColors Current();
};

} // namespace sw
