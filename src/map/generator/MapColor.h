#pragma once

#include "platform/base/Color.h"

#include <optional>

namespace sw {

// The eight colours that map images are painted with.
enum class MapColor { BLACK, WHITE, RED, GREEN, BLUE, YELLOW, MAGENTA, CYAN };

// A pixel counts only with alpha above one half; each channel is high above one half and low below
// it. A channel of exactly one half is neither, so such a pixel is no colour at all.
std::optional<MapColor> ClassifyMapColor(const Color& pixel);

// The pure colour, as the map tool paints it.
Color MapColorValue(MapColor color);

} // namespace sw
