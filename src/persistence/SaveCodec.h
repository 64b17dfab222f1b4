#pragma once

#include "persistence/LevelData.h"
#include "persistence/TileData.h"
#include "persistence/UnitData.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sw {

// The three save files as bytes: "Level.dat" holds one LevelData, "Tiles.dat" a List<TileData> and
// "Units.dat" a List<UnitData>, each one object graph in the .NET binary format. Decoding checks the
// structure (classes, members, types, references); the values themselves are checked by
// SaveValidator. Failures are PersistenceError.
class SaveCodec {
public:
    // The library our record classes are said to come from, and the core library of List<int>.
    static const std::string kLibraryName;
    static const std::string kCoreLibraryName;

    static std::vector<uint8_t> EncodeLevel(const LevelData& level);
    static std::vector<uint8_t> EncodeTiles(const std::vector<TileData>& tiles);
    static std::vector<uint8_t> EncodeUnits(const std::vector<UnitData>& units);

    static LevelData DecodeLevel(std::span<const uint8_t> bytes);
    static std::vector<TileData> DecodeTiles(std::span<const uint8_t> bytes);
    static std::vector<UnitData> DecodeUnits(std::span<const uint8_t> bytes);

    // The capacity a List<T> filled by Add has: 0 when empty, else 4 doubled until it holds size.
    static int32_t ListCapacity(int32_t size);
};

} // namespace sw
