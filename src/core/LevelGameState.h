#pragma once

#include "core/ConstructedStructures.h"
#include "core/EndStats.h"
#include "core/GameMode.h"
#include "core/LevelResult.h"
#include "core/TutorialSteps.h"
#include "core/UnlockedStructures.h"
#include "platform/base/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

class ConfigLevel;
class EnemyMarker;

// How the level ended, once it has.
enum class LevelEnd { NONE, VICTORY, DEFEAT };

struct Int2 {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Int2&) const = default;
};

// The mutable state of the level being played. One instance per level scene, owned by LevelLogic;
// Init overwrites the per-level fields and keeps the ones that carry across levels.
class LevelGameState {
public:
    float timeScale = 1;
    bool speedUp = false;
    Int2 tileSize;
    ConstructedStructures constructed;
    EndStats endStats;
    UnlockedStructures unlockedStructures;
    int32_t darkkBarracksSpawned = 0;
    bool gameStarted = false;
    bool loaded = false;
    bool firstGame = true;
    float gameTime = 0;
    float spawnTime = 0;
    float pauseTime = 0;
    int32_t maxSeeders = 0;
    GameMode gameMode = GameMode::CLASSIC_EASY;
    std::vector<int32_t> arriveList;
    std::vector<int32_t> arriveOrder;
    bool pc = false;
    bool skipFirstMenu = false;
    bool unlockWarriorMode = false;
    bool unlockDefenseMode = false;
    bool unlockAttackMode = false;
    bool unlockExplorationMode = false;
    bool unlockChallengeMode = false;
    bool hideUI = false;
    float saveTime = 0;
    float dbSpawnFactor = 1;
    LevelEnd levelEnd = LevelEnd::NONE;
    // The score and medals of the level that ended; not saved.
    LevelResult result;
    TutorialSteps tutorial;
    // One marker per arrived dark barracks group, in the order of arrival; the save keeps them.
    std::vector<Ref<EnemyMarker>> enemyMarkers;
    // The last save could not be written (a full disk, a read-only folder): set until a save
    // succeeds, so the interface can say so; saveError says why.
    bool autosaveFailing = false;
    std::string saveError;

    bool IsClassicGame() const { return Mode() <= 2; }
    bool IsDefendGame() const { return Mode() == 3 || Mode() == 4; }
    bool IsAttackGame() const { return Mode() == 5 || Mode() == 6; }
    bool IsExplorationGame() const { return Mode() == 7 || Mode() == 8; }
    bool IsChallengeGame() const { return Mode() >= 9 && Mode() <= 14; }
    bool IsEasyDifficulty() const { return Mode() == 0; }
    // Exploration modes are neither normal nor hard here; their callers test the mode itself.
    bool IsNormalDifficulty() const { return Mode() == 1 || Mode() == 3 || Mode() == 5; }
    bool IsHardDifficulty() const { return Mode() == 2 || Mode() == 4 || Mode() == 6; }

    // Positive when the player has more combat structures than the dark side.
    float GetWinFactor() const {
        int friendly = constructed.barracks + constructed.protectors + constructed.purifiers;
        int dark = constructed.darkBarracks + constructed.darkProtectors;
        return static_cast<float>(friendly) - static_cast<float>(dark);
    }

    // Mode progression and arrivals; defined with their rules in core/.
    void SetNextGameMode();
    void SetUnlockedStructures();
    void SetArriveList();
    void SetArriveOrder();
    // The length of the arrival order SetArriveOrder makes for the mode. The one rule both the
    // tuning and the save are checked against: a mode schedules at most this many arrivals, and a
    // saved order has exactly this many spots.
    static int32_t ArrivalOrderLength(GameMode mode);
    void UpdateDarkBarracksSpawnFactor();
    // What the spawn factor moves toward for a balance of forces (the player's minus the dark
    // side's, in soldiers' worth).
    static float SpawnFactorTarget(const ConfigLevel& config, float balance);

private:
    int32_t Mode() const { return static_cast<int32_t>(gameMode); }
};

} // namespace sw
