#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sw {

// What stands on a tile. Stored in the save files: the numbers never change.
enum class TileType : int32_t {
    EMPTY = 0,
    SEEDER = 1,
    SEEDER_AVAILABLE = 2,
    WATER_EXTRACTOR = 3,
    WATER_AVAILABLE = 4,
    NUTRIENT_EXTRACTOR = 5,
    NUTRIENT_AVAILABLE = 6,
    PROTECTOR = 7,
    BARRACKS = 8,
    SAGE = 9,
    ROOTS = 10,
    ALTAR = 11,
    DARK_ALTAR = 12,
    PURIFY = 13,
    PURIFY_AVAILABLE = 14,
    DARK_BARRACKS = 15,
    DARK_PROTECTOR = 16,
    DARK_SAGE = 17,
    VOID = 18,
    PATH_A = 19,
    PATH_B = 20,
    PATH_C = 21,
    PATH_D = 22,
};

constexpr int kTileTypeCount = 23;

constexpr bool IsValidTileType(int32_t value) {
    return value >= 0 && value < kTileTypeCount;
}

// Holes and hidden corridors: never shown, walls for road carving.
constexpr bool IsHiddenType(TileType t) {
    return static_cast<int32_t>(t) >= 18;
}

const char* TileTypeName(TileType type);
std::optional<TileType> TileTypeFromName(const std::string& name);

} // namespace sw
