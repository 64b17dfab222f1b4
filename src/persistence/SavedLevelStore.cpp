/*
 * Turns a level into the bytes of its three files and loads it back through decoding and
 * validation, with failures ending as log entries and empty results. Loading goes through Load,
 * which reads one file, runs the decoder it is given and sets the shared damaged flag when that
 * fails for a reason other than unknown limits. IsLevelSaved clears the flag, tries the parts in
 * turn and has a damaged set moved aside. The level comes first, since its game mode selects the
 * limits for tiles and units.
 */
#include "persistence/SavedLevelStore.h"

#include "persistence/SaveCodec.h"
#include "persistence/SaveValidator.h"
#include "platform/base/Log.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace sw {

namespace {

// The log's third line: where the failure was met (there is no portable stack trace to give).
std::string Trace(const char* operation, const SaveFileSet& files, SaveFile file) {
    return std::string("  at SavedLevelStore.") + operation + " (" + files.PathOf(file).string() + ")";
}

// The mode's limits are not known (no configuration): the save cannot be judged, so it is not damaged.
struct LimitsUnknown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing file gives nothing, without a log entry and without touching damaged. The flag is only
// set here, not cleared, so it can gather the outcome of several loads.
template <typename T, typename Decode>
std::optional<T> Load(SaveFileSet& files, SaveFile file, const char* message, const char* operation,
                      bool& damaged, Decode decode) {
    // LimitsUnknown is itself a std::exception, so its handler has to stay first; behind the
    // general one, a missing configuration would mark the save as damaged and get it moved aside.
    try {
        std::optional<std::vector<uint8_t>> bytes = files.Read(file);
        if (!bytes) {
            return std::nullopt;
        }
        return decode(*bytes);
    } catch (const LimitsUnknown& e) {
        Log::Failure(message, e.what(), Trace(operation, files, file));
    } catch (const std::exception& e) {
        damaged = true;
        Log::Failure(message, e.what(), Trace(operation, files, file));
    }
    return std::nullopt;
}

} // namespace

// Encodes all parts or throws, so a caller gets no partly filled set. It logs nothing and puts
// message and trace into the EncodeFailure, the form SaveWriter expects from an encoder; Encode
// does the logging.
SavedLevelStore::EncodedSet SavedLevelStore::EncodeOrThrow(const LevelData& level,
                                                           const std::vector<TileData>& tiles,
                                                           const std::vector<UnitData>& units) const {
    EncodedSet bytes;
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
            // The enum value is the slot: UNITS, which is 2, fills the third one, in the order of
            // SaveFileSet::kFileNames.
            bytes[static_cast<size_t>(p.file)] = p.encode();
        } catch (const std::exception& e) {
            throw SaveWriter::EncodeFailure(p.message, e.what(), Trace("SaveGame", files, p.file));
        }
    }
    return bytes;
}

std::optional<SavedLevelStore::EncodedSet> SavedLevelStore::Encode(const LevelData& level,
                                                                   const std::vector<TileData>& tiles,
                                                                   const std::vector<UnitData>& units,
                                                                   std::string* error) {
    try {
        return EncodeOrThrow(level, tiles, units);
    } catch (const SaveWriter::EncodeFailure& e) {
        Log::Failure(e.message, e.what(), e.trace);
        if (error != nullptr) {
            *error = e.what();
        }
    }
    return std::nullopt;
}

void SavedLevelStore::LogWriteFailure(const std::string& error) {
    Log::Error("Error saving Game");
    Log::Error(error);
}

bool SavedLevelStore::SaveGame(const LevelData& level, const std::vector<TileData>& tiles,
                               const std::vector<UnitData>& units, std::string* error) {
    // All encoding is done before any file is written, so a record that cannot be encoded leaves
    // the previous save as it was. Encode has already logged the failure and filled error.
    std::optional<EncodedSet> bytes = Encode(level, tiles, units, error);
    if (!bytes) {
        return false;
    }
    try {
        files.Write(*bytes);
        return true;
    } catch (const std::exception& e) {
        LogWriteFailure(e.what());
        if (error != nullptr) {
            *error = e.what();
        }
    }
    return false;
}

std::optional<LevelData> SavedLevelStore::GetLevelData() {
    return Load<LevelData>(files, SaveFile::LEVEL, "Error loading LevelData", "GetLevelData", damaged,
                           [&](const std::vector<uint8_t>& bytes) {
                               LevelData level = SaveCodec::DecodeLevel(bytes);
                               // The mode must be valid before it is used to find the limits.
                               SaveValidator::CheckGameMode(level);
                               // CheckLevel may correct the colour and the tutorial step, so the
                               // level returned can differ from the bytes read.
                               SaveValidator::CheckLevel(level, Limits(level.gameMode));
                               return level;
                           });
}

std::optional<std::vector<TileData>> SavedLevelStore::GetTilesData(GameMode mode) {
    return Load<std::vector<TileData>>(files, SaveFile::TILES, "Error loading TilesData", "GetTilesData",
                                       damaged, [&](const std::vector<uint8_t>& bytes) {
                                           std::vector<TileData> tiles = SaveCodec::DecodeTiles(bytes);
                                           // Limits is called inside the callback so that
                                           // LimitsUnknown reaches Load's handler. As decoding
                                           // comes first, bytes that do not decode count as damage
                                           // even when the limits are unknown.
                                           SaveValidator::CheckTiles(tiles, Limits(mode));
                                           return tiles;
                                       });
}

std::optional<std::vector<UnitData>> SavedLevelStore::GetUnitsData(GameMode mode) {
    return Load<std::vector<UnitData>>(files, SaveFile::UNITS, "Error loading UnitsData", "GetUnitsData",
                                       damaged, [&](const std::vector<uint8_t>& bytes) {
                                           std::vector<UnitData> units = SaveCodec::DecodeUnits(bytes);
                                           SaveValidator::CheckUnits(units, Limits(mode));
                                           return units;
                                       });
}

SaveLimits SavedLevelStore::Limits(GameMode mode) const {
    SaveLimits limits = limitsOfMode(mode);
    // Checked ahead of the validator's CheckLimits, whose PersistenceError Load would take for
    // damage.
    if (limits.gridSize.x <= 0 || limits.gridSize.y <= 0 || limits.arriveListLength < 0) {
        throw LimitsUnknown("no valid map size or arrival count to check the save against");
    }
    return limits;
}

bool SavedLevelStore::IsLevelSaved() {
    damaged = false;
    bool saved = false;
    try {
        std::optional<LevelData> level = GetLevelData();
        // Stops at the first part that gives nothing: without a level there is no mode to judge
        // the others by. The loaded values are dropped, so a later getter call reads its file
        // again.
        saved =
            level && GetTilesData(level->gameMode).has_value() && GetUnitsData(level->gameMode).has_value();
    } catch (const std::exception& e) {
        Log::Failure("Error finding save game", e.what(), "  at SavedLevelStore.IsLevelSaved");
    }
    // A part that is merely missing gives false and moves nothing.
    if (damaged) {
        KeepDamagedAside();
    }
    return saved;
}

void SavedLevelStore::KeepDamagedAside() {
    try {
        std::filesystem::path aside = files.KeepAside();
        Log::Warning("The damaged save is kept in " + aside.string() + "; a new level starts");
    } catch (const std::exception& e) {
        // A failed move is only logged, and IsLevelSaved still answers false.
        Log::Error(std::string("The damaged save could not be kept aside: ") + e.what());
    }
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
