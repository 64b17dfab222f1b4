#pragma once

#include "persistence/LevelData.h"
#include "persistence/SaveWriter.h"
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
    // Whether a save may be taken now: never during a seeder blast, before the game started or
    // while builds wait in the queue.
    static bool CanSave();
    static bool IsLevelSaved();
    enum class Started {
        WRITING, // taken now; its files are written off the frame, after any save still being written
        REFUSED, // not now (CanSave): worth asking again next frame
        FAILED,  // its records could not be taken, reported as a failed write is
    };
    // The autosave: takes the level's records on the frame, then encodes, writes and switches the
    // files in on a thread of their own (a record that cannot be encoded is reported as a failed
    // write is). The outcome reaches the level's state (autosaveFailing,
    // saveError) at a later TakeSaveResults, once the files are switched in or the write failed.
    static Started StartSave();
    // Called every frame: brings the outcomes of finished writes into the level's state.
    static void TakeSaveResults();
    // Waits for the saves being written and brings in their outcomes.
    static void FinishSaving();
    // Waits for the saves being written and drops their outcomes: their level is going away.
    static void WaitForSaving();
    // Saves now and waits for it. True only when all three files were written and switched in.
    static bool SaveGame();
    // The window or the page is closing: what the player did since the last autosave is kept,
    // unless a blast on screen or builds still queued hold the save back, as they always do.
    // True once saved.
    static bool SaveAtClose();
    // After SaveGame answered false: whether writing failed (a full disk, say) rather than the
    // save being refused for now.
    static bool LastSaveFailedWriting();
    // Stops or waits for a save in flight first, so that it never comes back after the clear.
    static void ClearSavedGame();
    // The writes off the frame (tests hold one at a step).
    static SaveWriter& Writer();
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
