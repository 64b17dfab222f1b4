#pragma once

#include "map/generator/MapColor.h"

#include <cstdint>
#include <optional>

namespace sw {

// What the land image paints on a cell.
enum class MapLandType : int32_t {
    EMPTY = 0,
    LAND = 1,
    VOID = 2,
    DARK = 3,
    PATH_A = 4,
    PATH_B = 5,
    PATH_C = 6,
    PATH_D = 7,
};

constexpr int kMapLandTypeCount = 8;

const char* MapLandTypeName(MapLandType type);
// A pixel of no listed colour reads as EMPTY.
MapLandType MapLandTypeFromColor(std::optional<MapColor> color);
MapColor MapLandTypeColor(MapLandType type);

} // namespace sw
