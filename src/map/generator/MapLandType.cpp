/*
 * Ties each land type to one name and one image colour in a single table, read by index from type
 * to name or colour and by search from colour to type.
 */
#include "map/generator/MapLandType.h"

namespace sw {

namespace {
struct Entry {
    MapLandType type;
    const char* name;
    MapColor color;
};

// Row n must describe enum value n, since lookups index by it. Colours must stay distinct, because
// the search returns the first match.
constexpr Entry kEntries[kMapLandTypeCount] = {
    {MapLandType::EMPTY, "EMPTY", MapColor::GREEN},    {MapLandType::LAND, "LAND", MapColor::CYAN},
    {MapLandType::VOID, "VOID", MapColor::WHITE},      {MapLandType::DARK, "DARK", MapColor::BLACK},
    {MapLandType::PATH_A, "PATH_A", MapColor::RED},    {MapLandType::PATH_B, "PATH_B", MapColor::BLUE},
    {MapLandType::PATH_C, "PATH_C", MapColor::YELLOW}, {MapLandType::PATH_D, "PATH_D", MapColor::MAGENTA},
};
} // namespace

const char* MapLandTypeName(MapLandType type) {
    auto v = static_cast<int32_t>(type);
    return v >= 0 && v < kMapLandTypeCount ? kEntries[v].name : "UNKNOWN";
}

MapLandType MapLandTypeFromColor(std::optional<MapColor> color) {
    if (color) {
        for (const auto& e : kEntries) {
            if (e.color == *color) {
                return e.type;
            }
        }
    }
    return MapLandType::EMPTY;
}

MapColor MapLandTypeColor(MapLandType type) {
    auto v = static_cast<int32_t>(type);
    return v >= 0 && v < kMapLandTypeCount ? kEntries[v].color : MapColor::GREEN;
}

} // namespace sw
