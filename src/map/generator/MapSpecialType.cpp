/*
 * Keeps the name and image colour of each special type in one table, which is indexed by enum
 * value in one direction and searched by colour in the other.
 */
#include "map/generator/MapSpecialType.h"

namespace sw {

namespace {
struct Entry {
    MapSpecialType type;
    const char* name;
    MapColor color;
};

// Rows follow the enum's numbers, and no two may share a colour, or the later one could not be
// read back.
constexpr Entry kEntries[kMapSpecialTypeCount] = {
    {MapSpecialType::NONE, "NONE", MapColor::BLACK},
    {MapSpecialType::DB_FIRST, "DB_FIRST", MapColor::YELLOW},
    {MapSpecialType::DB_SECOND, "DB_SECOND", MapColor::MAGENTA},
    {MapSpecialType::DARK_SAGE, "DARK_SAGE", MapColor::GREEN},
    {MapSpecialType::DARK_PROTECTOR, "DARK_PROTECTOR", MapColor::CYAN},
    {MapSpecialType::SAGE, "SAGE", MapColor::WHITE},
    {MapSpecialType::ALTAR, "ALTAR", MapColor::RED},
    {MapSpecialType::PURIFY, "PURIFY", MapColor::BLUE},
};
} // namespace

const char* MapSpecialTypeName(MapSpecialType type) {
    auto v = static_cast<int32_t>(type);
    return v >= 0 && v < kMapSpecialTypeCount ? kEntries[v].name : "UNKNOWN";
}

MapSpecialType MapSpecialTypeFromColor(std::optional<MapColor> color) {
    if (color) {
        for (const auto& e : kEntries) {
            if (e.color == *color) {
                return e.type;
            }
        }
    }
    return MapSpecialType::NONE;
}

MapColor MapSpecialTypeColor(MapSpecialType type) {
    auto v = static_cast<int32_t>(type);
    // An unlisted value gets black, which reads back as NONE.
    return v >= 0 && v < kMapSpecialTypeCount ? kEntries[v].color : MapColor::BLACK;
}

} // namespace sw
