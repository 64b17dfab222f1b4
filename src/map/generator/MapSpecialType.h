#pragma once

#include "map/generator/MapColor.h"

#include <cstdint>
#include <optional>

namespace sw {

// What the special image places on a cell. The names are part of the tile names ("Tile_DB_FIRST_0").
enum class MapSpecialType : int32_t {
    NONE = 0,
    DB_FIRST = 1,
    DB_SECOND = 2,
    DARK_SAGE = 3,
    DARK_PROTECTOR = 4,
    SAGE = 5,
    ALTAR = 6,
    PURIFY = 7,
};

constexpr int kMapSpecialTypeCount = 8;

const char* MapSpecialTypeName(MapSpecialType type);
// A pixel of no listed colour reads as NONE.
MapSpecialType MapSpecialTypeFromColor(std::optional<MapColor> color);
MapColor MapSpecialTypeColor(MapSpecialType type);

} // namespace sw
