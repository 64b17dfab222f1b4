/*
 * Connects the running level to its three save files and to the settings record. A save has two
 * halves: the frame copies records out of the hub, then a shared writer encodes and writes them,
 * and its results are brought into the level's state by a later call. The calls that query, load
 * or set aside the save first wait for that writer, so they see the outcome of a save in flight.
 * One flag kept outside the level's state separates a failed save from a refused one.
 */
#include "persistence/SaveData.h"

#include "combat/SeederBlast.h"
#include "combat/UnitLogic.h"
#include "core/EnemyMarker.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "core/view/ColorTheme.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "map/generator/ConfigMapGenerator.h"
#include "map/generator/MapGenerator.h"
#include "persistence/SaveWriter.h"
#include "persistence/SavedLevelStore.h"
#include "persistence/SettingsStore.h"
#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/Prefs.h"
#include "resources/ResourceLogic.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace sw {

namespace {

// Set by ReportFailure and cleared when a new save starts or the saved game is cleared. A later
// successful result does not reset it.
bool lastFailedWriting = false;

// Gives the bounds that saved values of this mode must fit. Without a hub, a level config or data
// for the mode, the default limits are returned, and the unit area and void cells are filled in
// only when their configs exist.
SaveLimits LimitsOf(GameMode mode) {
    SaveLimits limits;
    LevelHub* hub = LevelHub::Instance();
    if (hub == nullptr || hub->levelConfig == nullptr) {
        return limits;
    }
    const ModeData* m = hub->levelConfig->GetModeData(mode);
    if (m == nullptr) {
        return limits;
    }
    limits.gridSize = m->tileMapSize;
    limits.arriveListLength = static_cast<int32_t>(m->arrives.size());
    limits.arrivalOrderLength = LevelGameState::ArrivalOrderLength(mode);
    if (hub->uiConfig != nullptr) {
        // The layout is linear in the cell: the corner tiles bound the map, and a unit stands at
        // most a tile beyond a tile's centre.
        const ConfigUI& ui = *hub->uiConfig;
        // TileLocalPosition is relative to the tile logic's object, so that object's position is
        // added to get world coordinates.
        Vec3 origin = hub->tileLogic ? hub->tileLogic->gameObject()->Position() : Vec3{};
        WorldArea& a = limits.unitArea;
        // Starts inside out, so the first corner replaces all four bounds.
        a = {INFINITY, INFINITY, -INFINITY, -INFINITY};
        // With an origin of 0, corner centres at x -5 and 5 and a tile width of 1, the area runs
        // from -6 to 6. A map one tile wide visits the same corner twice, which changes nothing.
        for (int i : {0, m->tileMapSize.x - 1}) {
            for (int j : {0, m->tileMapSize.y - 1}) {
                Vec2 p = TileLogic::TileLocalPosition(ui, m->tileMapSize.x, i, j);
                a.minX = std::min(a.minX, origin.x + p.x - ui.tileSizeX);
                a.maxX = std::max(a.maxX, origin.x + p.x + ui.tileSizeX);
                a.minY = std::min(a.minY, origin.y + p.y - ui.tileSizeY);
                a.maxY = std::max(a.maxY, origin.y + p.y + ui.tileSizeY);
            }
        }
    }
    if (hub->mapGeneratorConfig != nullptr) {
        if (const MapImages* images = hub->mapGeneratorConfig->GetMapImages(mode)) {
            limits.voidCells = MapGenerator::VoidCells(images->landMap, m->tileMapSize);
        }
    }
    return limits;
}

// LimitsOf is passed as a function because the limits depend on the game mode given to it.
SavedLevelStore Store() {
    return SavedLevelStore(Application::DataFolder(), LimitsOf);
}

// The flag is set even without a hub; the level's own fields need one.
void ReportFailure(const std::string& error) {
    lastFailedWriting = true;
    if (LevelHub* hub = Hub()) {
        hub->State().autosaveFailing = true;
        hub->State().saveError = error;
    }
}

} // namespace

bool SaveData::CanSave() {
    LevelHub* hub = Hub();
    if (hub == nullptr || !hub->State().gameStarted) {
        return false;
    }
    // A blast in the middle of its wave would not be in the save.
    if (SeederBlast::LiveCount() > 0) {
        return false;
    }
    return !hub->tileLogic->HasPendingBuilds();
}

// Needs a live hub with its resource and colour logic; StartSave calls it only after CanSave has
// agreed.
LevelData SaveData::MakeLevelData() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    LevelData d;
    d.constructed = s.constructed;
    d.unlocked = s.unlockedStructures;
    d.endStats = s.endStats;
    d.darkBarracksSpawned = s.darkkBarracksSpawned;
    d.gameTime = s.gameTime;
    // With an invalid mode no step is looked up, and tutorialStep keeps its default.
    if (IsValidGameMode(static_cast<int32_t>(s.gameMode))) {
        d.tutorialStep = s.tutorial.GetStep(s.gameMode);
    }
    d.spawnTime = s.spawnTime;
    d.gameMode = s.gameMode;
    d.availableResources = hub->resourceLogic->availableResources;
    d.resourceTime = hub->resourceLogic->resourceTime;
    d.color = hub->colorLogic->GetColorNumber();
    d.arriveOrder = s.arriveOrder;
    for (const Ref<EnemyMarker>& m : s.enemyMarkers) {
        EnemyMarker* marker = m.Get();
        // Markers that no longer exist are left out, so the saved list can be shorter than the
        // state's.
        if (marker == nullptr) {
            continue;
        }
        EnemyMarkerData e;
        e.id = marker->id;
        // A marker without a tile is still saved, with the record's default position.
        if (Tile* t = marker->tile.Get()) {
            e.tilePosX = t->posX;
            e.tilePosY = t->posY;
        }
        e.count = marker->count;
        d.enemyMarkerData.push_back(e);
    }
    d.maxSeeders = s.maxSeeders;
    d.pauseTime = s.pauseTime;
    return d;
}

SaveData::Started SaveData::StartSave() {
    // Older outcomes are taken in before the flag is cleared. The other way round, an earlier
    // save's failure would be counted against this attempt.
    TakeSaveResults();
    lastFailedWriting = false;
    if (!CanSave()) {
        return Started::REFUSED;
    }
    LevelHub* hub = Hub();
    SavedLevelStore store = Store();
    // The records are taken on the frame; their encoding (the larger part) goes with the write.
    struct Records {
        LevelData level;
        std::vector<TileData> tiles;
        std::vector<UnitData> units;
    };
    // The job shares ownership of the records, so they outlive this call without being copied
    // again.
    auto records = std::make_shared<Records>();
    try {
        records->level = MakeLevelData();
        records->tiles = hub->tileLogic->CollectTileData();
        records->units = hub->unitLogic->CollectUnitData();
    } catch (const std::exception& e) {
        Log::Error("Error saving Game");
        Log::Error(e.what());
        ReportFailure(e.what());
        return Started::FAILED;
    }
    // Read before the call because argument evaluation order is unspecified: the store could
    // already have been moved into the lambda.
    std::filesystem::path folder = store.Files().Folder();
    Writer().Start(std::move(folder), [store = std::move(store), records] {
        return store.EncodeOrThrow(records->level, records->tiles, records->units);
    });
    return Started::WRITING;
}

// Results are applied in the order returned, so the last one decides autosaveFailing: a failure
// followed by a success leaves it false.
void SaveData::TakeSaveResults() {
    for (const SaveWriter::Result& result : Writer().TakeResults()) {
        if (!result.saved) {
            // An encodeMessage marks a failure in encoding, logged with its trace; without one,
            // the writing itself failed.
            if (!result.encodeMessage.empty()) {
                Log::Failure(result.encodeMessage, result.error, result.encodeTrace);
            } else {
                SavedLevelStore::LogWriteFailure(result.error);
            }
            ReportFailure(result.error);
        } else if (LevelHub* hub = Hub()) {
            hub->State().autosaveFailing = false;
            hub->State().saveError.clear();
        }
    }
}

void SaveData::FinishSaving() {
    Writer().Wait();
    TakeSaveResults();
}

// The results are taken and thrown away, so they cannot reach the state of the next level.
void SaveData::WaitForSaving() {
    Writer().Wait();
    Writer().TakeResults();
}

bool SaveData::SaveGame() {
    // Empties the writer first, so the second FinishSaving brings in the outcome of this save
    // alone and the flag answers for it.
    FinishSaving();
    if (StartSave() != Started::WRITING) {
        return false;
    }
    FinishSaving();
    return !lastFailedWriting;
}

bool SaveData::SaveAtClose() {
    // CanSave comes first, so a save that is held back returns without waiting for the writer.
    return CanSave() && SaveGame();
}

SaveWriter& SaveData::Writer() {
    // Built on first use and shared by all callers from then on.
    static SaveWriter writer;
    return writer;
}

bool SaveData::LastSaveFailedWriting() {
    return lastFailedWriting;
}

bool SaveData::IsLevelSaved() {
    FinishSaving();
    return Store().IsLevelSaved();
}

void SaveData::ClearSavedGame() {
    // Cancelling must come before the clear, or a write still running could put files back
    // afterwards.
    Writer().Cancel();
    lastFailedWriting = false;
    Store().ClearSavedGame();
}

void SaveData::KeepDamagedSaveAside() {
    // Waiting first keeps the writer from switching files in while they are being moved.
    FinishSaving();
    Store().KeepDamagedAside();
}

std::optional<LevelData> SaveData::GetLevelData() {
    FinishSaving();
    return Store().GetLevelData();
}

std::optional<std::vector<TileData>> SaveData::GetTilesData() {
    FinishSaving();
    // The tiles are read with the mode of the saved level, which may differ from the running one.
    // The hub's mode is the fallback when no level can be read, and that path needs a live hub.
    auto level = Store().GetLevelData();
    return Store().GetTilesData(level ? level->gameMode : Hub()->State().gameMode);
}

std::optional<std::vector<UnitData>> SaveData::GetUnitsData() {
    FinishSaving();
    // The mode is chosen as in GetTilesData.
    auto level = Store().GetLevelData();
    return Store().GetUnitsData(level ? level->gameMode : Hub()->State().gameMode);
}

SettingsData SaveData::GetSettingsData() {
    bool mustNotOverwrite = false;
    SettingsData settings = SettingsStore::GetSettingsData(
        Prefs::GetStoredText(SettingsStore::kKey),
        SettingsStore::KeepAsideInFolder(Application::DataFolder()), &mustNotOverwrite);
    // Writes are put on hold before the caller receives the settings, and so before it can save
    // them again.
    if (mustNotOverwrite) {
        Prefs::HoldWrites();
    }
    return settings;
}

void SaveData::SaveSettingsData() {
    LevelHub* hub = Hub();
    if (hub == nullptr || !hub->levelLogic) {
        return;
    }
    SaveSettingsData(hub->Save());
}

void SaveData::SaveSettingsData(const SettingsData& settings) {
    // If the settings give no text, the stored record stays as it was.
    if (auto text = SettingsStore::SaveSettingsData(settings)) {
        Prefs::SetString(SettingsStore::kKey, *text);
        Prefs::Save();
    }
}

bool SaveData::HasGameCompleted() {
    LevelHub* hub = Hub();
    return hub != nullptr && hub->levelLogic && hub->Save().easyCompleted;
}

} // namespace sw
