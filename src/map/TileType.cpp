/*
 * Translates tile types to names and back through one table, with the enum's number as the index.
 */
#include "map/TileType.h"

namespace sw {

namespace {
// The order must follow the TileType numbers; a missing entry would leave a null pointer that
// TileTypeFromName compares against.
constexpr const char* kNames[kTileTypeCount] = {
    "EMPTY",
    "SEEDER",
    "SEEDER_AVAILABLE",
    "WATER_EXTRACTOR",
    "WATER_AVAILABLE",
    "NUTRIENT_EXTRACTOR",
    "NUTRIENT_AVAILABLE",
    "PROTECTOR",
    "BARRACKS",
    "SAGE",
    "ROOTS",
    "ALTAR",
    "DARK_ALTAR",
    "PURIFY",
    "PURIFY_AVAILABLE",
    "DARK_BARRACKS",
    "DARK_PROTECTOR",
    "DARK_SAGE",
    "VOID",
    "PATH_A",
    "PATH_B",
    "PATH_C",
    "PATH_D",
};
} // namespace

const char* TileTypeName(TileType type) {
    auto v = static_cast<int32_t>(type);
    return IsValidTileType(v) ? kNames[v] : "UNKNOWN";
}

// The match is exact and case-sensitive; "UNKNOWN" gives nullopt.
std::optional<TileType> TileTypeFromName(const std::string& name) {
    for (int i = 0; i < kTileTypeCount; ++i) {
        if (name == kNames[i]) {
            return static_cast<TileType>(i);
        }
    }
    return std::nullopt;
}

} // namespace sw
