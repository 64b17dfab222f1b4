#pragma once

#include "persistence/LevelData.h"
#include "persistence/SettingsData.h"
#include "persistence/TileData.h"
#include "persistence/UnitData.h"

#include <optional>
#include <vector>

namespace sw {

// The saved level ("Level.dat", "Tiles.dat", "Units.dat" in the data folder) and the settings
// record (preferences key "SettingsData"). Nothing here throws: failures are logged and give the
// neutral result.
class SaveData {
public:
    // Whether a save may be taken now: never in a browser, during a seeder blast, before the game
    // started or while builds wait in the queue.
    static bool CanSave();
    static bool IsLevelSaved();
    // True only when all three files were written and switched in.
    static bool SaveGame();
    // After SaveGame answered false: whether writing failed (a full disk, say) rather than the
    // save being refused for now.
    static bool LastSaveFailedWriting();
    static void ClearSavedGame();
    // A save that decoded but does not fit the map: kept aside for the player rather than deleted.
    static void KeepDamagedSaveAside();
    static std::optional<LevelData> GetLevelData();
    static std::optional<std::vector<TileData>> GetTilesData();
    static std::optional<std::vector<UnitData>> GetUnitsData();

    static SettingsData GetSettingsData();
    static void SaveSettingsData();
    static void SaveSettingsData(const SettingsData& settings);
    static bool HasGameCompleted();

    // What the three files would hold now.
    static LevelData MakeLevelData();
};

} // namespace sw
