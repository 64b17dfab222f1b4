#pragma once

#include "core/LevelGameState.h"
#include "persistence/SettingsData.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <optional>

namespace sw {

class AutoPlayerCues;
class EnemyMarker;
class GameElement;
struct LevelData;
struct TileData;
class Tile;

// Starts, restarts, resumes, pauses and ends a level. The level scene is never reloaded: a new
// game rebuilds the map, the units and the state in place.
class LevelLogic : public Component {
public:
    // Seconds of unpaused play between two automatic saves.
    static constexpr float kAutosaveSeconds = 30;

    bool developerMode = false;
    // A developer setting: a new game of this mode as the first map, whatever is saved; the
    // progression chooses (and a saved level comes back) when unset.
    std::optional<GameMode> startMode;
    LevelGameState state;
    SettingsData save;
    Ref<AutoPlayerCues> ai;

    void Init(bool load);
    void WaitInit(bool load);
    void WaitRestart();
    void WaitQuit();
    void TileReady();
    void FirstZoomIn();
    void StartGame();
    void RestartGame();
    void Pause(bool pause, bool showPausePanel);
    // Before the game closes: the save a running blast or pending builds refused is taken now.
    // Pending builds are cancelled and refunded, a blast is dropped (the dark side's pause it
    // gave is saved). Never waits; false when even then the level could not be saved.
    bool SaveBeforeQuit();
    void ManageKeyboardInput();
    // A new settings record, as at the very first start on this device.
    void ResetSettings();
    void UpdateDarkBarracks();
    void SpawnDarkBarracks();
    // Stops a running level as won or lost, once: a second end signal finds it stopped. `fallen`
    // is the structure whose fall ends it, in the middle of its own change.
    void EndLevel(bool won, const GameElement* fallen = nullptr);
    // A new marker for an arrived group, kept in the state.
    EnemyMarker* AddEnemyMarker(int32_t id, Tile* tile, int32_t count);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine WaitToInit(bool load);
    Routine WaitToRestart();
    Routine WaitToQuitApplication();
    Routine WaitZoom();
    void SaveSettings();
    void ClearEnemyMarkers();
    // At the end of a level: what is left of the side that lost falls.
    void DestroyLosingSide(bool won, const GameElement* fallen);
};

} // namespace sw
