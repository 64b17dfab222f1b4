#pragma once

#include "platform/base/Color.h"

namespace sw {

// One colour theme of the map. The rules read the working copy of the current theme (shots take
// their side's colour from it); the presentation blends it from theme to theme.
struct ConfigColors {
    Color grassColor = Color::White();
    Color desertColor = Color::White();
    // The camera's clear colour.
    Color backgroundColor = Color::White();
    Color rootColor = Color::White();
    Color trunkColor = Color::White();
    Color altarColor = Color::White();
    Color waterExtractorColor = Color::White();
    Color nutrientsExtractorColor = Color::White();
    Color protectorColor = Color::White();
    // The barracks colour (the field is spelled so in the save-era content).
    Color barrakcsColor = Color::White();
};

} // namespace sw
