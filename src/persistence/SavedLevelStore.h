#pragma once

#include "persistence/LevelData.h"
#include "persistence/SaveFileSet.h"
#include "persistence/SaveLimits.h"
#include "persistence/SaveWriter.h"
#include "persistence/TileData.h"
#include "persistence/UnitData.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// The saved level in the data folder, with the log lines of the persistence boundary: every failure
// is logged with its fixed message and turned into the neutral result; nothing throws out of here.
// Each read decodes and checks the values against the limits of the level's mode. A missing file is
// nothing, silently. A set that IsLevelSaved finds damaged is moved into a numbered folder beside it
// ("Save.unreadable", ...) before a new level can replace it.
class SavedLevelStore {
public:
    using LimitsOfMode = std::function<SaveLimits(GameMode)>;

    SavedLevelStore(std::filesystem::path dataFolder, LimitsOfMode limitsOfMode)
        : files(std::move(dataFolder)), limitsOfMode(std::move(limitsOfMode)) {}

    using EncodedSet = std::array<std::vector<uint8_t>, 3>;

    // The three records as the files' bytes, in the order of SaveFile; nothing when one cannot be
    // encoded, with `error` (when given) saying why.
    std::optional<EncodedSet> Encode(const LevelData& level, const std::vector<TileData>& tiles,
                                     const std::vector<UnitData>& units, std::string* error = nullptr);
    // The same for another thread: logs nothing, throws SaveWriter::EncodeFailure with what
    // Encode would have logged.
    EncodedSet EncodeOrThrow(const LevelData& level, const std::vector<TileData>& tiles,
                             const std::vector<UnitData>& units) const;
    // Encodes the three records and switches them in together. True only when all three are in place;
    // otherwise `error` (when given) says why.
    bool SaveGame(const LevelData& level, const std::vector<TileData>& tiles,
                  const std::vector<UnitData>& units, std::string* error = nullptr);
    // The log lines of a write that failed, wherever it ran.
    static void LogWriteFailure(const std::string& error);
    std::optional<LevelData> GetLevelData();
    std::optional<std::vector<TileData>> GetTilesData(GameMode mode);
    std::optional<std::vector<UnitData>> GetUnitsData(GameMode mode);
    // True when all three files are present, decode and pass the value checks. A damaged set is kept
    // aside here.
    bool IsLevelSaved();
    void ClearSavedGame();
    // Moves the set into a numbered folder beside it, with a log line either way.
    void KeepDamagedAside();

    SaveFileSet& Files() { return files; }

private:
    SaveLimits Limits(GameMode mode) const;

    SaveFileSet files;
    LimitsOfMode limitsOfMode;
    bool damaged = false; // a read since IsLevelSaved began met a damaged file
};

} // namespace sw
