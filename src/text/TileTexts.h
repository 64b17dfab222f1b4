#pragma once

#include "text/TextTranslation.h"

namespace sw {

// What the build menu's description says of a structure.
struct TileTexts {
    TextTranslation title;
    TextTranslation description;
    TextTranslation requirements; // shown when the structure cannot stand on the chosen tile
};

} // namespace sw
