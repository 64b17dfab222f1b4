#include "persistence/SavedLevelStore.h"

#include "persistence/SaveCodec.h"
#include "persistence/SaveValidator.h"
#include "platform/base/Log.h"

#include <exception>
#include <string>

namespace sw {

namespace {

// The log's third line: where the failure was met (there is no portable stack trace to give).
std::string Trace(const char* operation, const SaveFileSet& files, SaveFile file) {
    return std::string("  at SavedLevelStore.") + operation + " (" + files.PathOf(file).string() + ")";
}

template <typename T, typename Decode>
std::optional<T> Load(SaveFileSet& files, SaveFile file, const char* message, const char* operation,
                      Decode decode) {
    try {
        std::optional<std::vector<uint8_t>> bytes = files.Read(file);
        if (!bytes) {
            return std::nullopt;
        }
        return decode(*bytes);
    } catch (const std::exception& e) {
        Log::Failure(message, e.what(), Trace(operation, files, file));
    }
    return std::nullopt;
}

} // namespace

bool SavedLevelStore::SaveGame(const LevelData& level, const std::vector<TileData>& tiles,
                               const std::vector<UnitData>& units) {
    std::array<std::vector<uint8_t>, 3> bytes;
    struct Part {
        const char* message;
        SaveFile file;
        std::function<std::vector<uint8_t>()> encode;
    };
    const Part parts[] = {
        {"Error saving LevelData", SaveFile::LEVEL,
         [&] {
             return SaveCodec::EncodeLevel(level);
         }},
        {"Error saving TilesData", SaveFile::TILES,
         [&] {
             return SaveCodec::EncodeTiles(tiles);
         }},
        {"Error saving UnitsData", SaveFile::UNITS,
         [&] {
             return SaveCodec::EncodeUnits(units);
         }},
    };
    for (const Part& p : parts) {
        try {
            bytes[static_cast<size_t>(p.file)] = p.encode();
        } catch (const std::exception& e) {
            Log::Failure(p.message, e.what(), Trace("SaveGame", files, p.file));
            return false;
        }
    }
    try {
        files.Write(bytes);
        return true;
    } catch (const std::exception& e) {
        Log::Error("Error saving Game");
        Log::Error(e.what());
    }
    return false;
}

std::optional<LevelData> SavedLevelStore::GetLevelData() {
    return Load<LevelData>(files, SaveFile::LEVEL, "Error loading LevelData", "GetLevelData",
                           [&](const std::vector<uint8_t>& bytes) {
                               LevelData level = SaveCodec::DecodeLevel(bytes);
                               // The mode must be valid before it is used to find the limits.
                               SaveValidator::CheckGameMode(level);
                               SaveValidator::CheckLevel(level, limitsOfMode(level.gameMode));
                               return level;
                           });
}

std::optional<std::vector<TileData>> SavedLevelStore::GetTilesData(GameMode mode) {
    return Load<std::vector<TileData>>(files, SaveFile::TILES, "Error loading TilesData", "GetTilesData",
                                       [&](const std::vector<uint8_t>& bytes) {
                                           std::vector<TileData> tiles = SaveCodec::DecodeTiles(bytes);
                                           SaveValidator::CheckTiles(tiles, limitsOfMode(mode));
                                           return tiles;
                                       });
}

std::optional<std::vector<UnitData>> SavedLevelStore::GetUnitsData(GameMode mode) {
    return Load<std::vector<UnitData>>(files, SaveFile::UNITS, "Error loading UnitsData", "GetUnitsData",
                                       [&](const std::vector<uint8_t>& bytes) {
                                           std::vector<UnitData> units = SaveCodec::DecodeUnits(bytes);
                                           SaveValidator::CheckUnits(units, limitsOfMode(mode));
                                           return units;
                                       });
}

bool SavedLevelStore::IsLevelSaved() {
    try {
        std::optional<LevelData> level = GetLevelData();
        if (!level) {
            return false;
        }
        return GetTilesData(level->gameMode).has_value() && GetUnitsData(level->gameMode).has_value();
    } catch (const std::exception& e) {
        Log::Failure("Error finding save game", e.what(), "  at SavedLevelStore.IsLevelSaved");
    }
    return false;
}

void SavedLevelStore::ClearSavedGame() {
    try {
        files.Clear();
    } catch (const std::exception& e) {
        Log::Failure("Error clearing save", e.what(),
                     "  at SavedLevelStore.ClearSavedGame (" + files.Folder().string() + ")");
    }
}

} // namespace sw
