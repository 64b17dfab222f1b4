/*
 * Holds the rules for the next mode, the unlocked structures, the arrivals and the dark barracks'
 * spawn speed. The setters write to the state reached through Hub(), not directly to `this`. The
 * unlock and arrival setters read gameMode, so it must be chosen before they run.
 * UpdateDarkBarracksSpawnFactor moves the factor gradually, by an amount that depends on the frame
 * time.
 */
#include "core/LevelGameState.h"

#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SettingsData.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace sw {

void LevelGameState::SetNextGameMode() {
    LevelGameState& s = Hub()->State();
    const SettingsData& save = Hub()->Save();
    // The campaign: the normal modes of each family, the challenges, then the hard modes.
    const std::pair<bool, GameMode> order[] = {
        {save.easyCompleted, GameMode::CLASSIC_EASY},
        {save.normalCompleted, GameMode::CLASSIC_NORMAL},
        {save.normalDefendCompleted, GameMode::DEFEND_NORMAL},
        {save.normalExplorationCompleted, GameMode::EXPLORATION_NORMAL},
        {save.normalAttackCompleted, GameMode::ATTACK_NORMAL},
        {save.challenge1Completed, GameMode::CHALLENGE_1},
        {save.challenge2Completed, GameMode::CHALLENGE_2},
        {save.challenge3Completed, GameMode::CHALLENGE_3},
        {save.challenge4Completed, GameMode::CHALLENGE_4},
        {save.challenge5Completed, GameMode::CHALLENGE_5},
        {save.challenge6Completed, GameMode::CHALLENGE_6},
        {save.hardCompleted, GameMode::CLASSIC_HARD},
        {save.hardDefendCompleted, GameMode::DEFEND_HARD},
        {save.hardExplorationCompleted, GameMode::EXPLORATION_HARD},
        {save.hardAttackCompleted, GameMode::ATTACK_HARD},
    };
    // The first unfinished entry wins, even if later ones are already complete, so the order of
    // the table is the order of the campaign.
    for (const auto& [completed, mode] : order) {
        if (!completed) {
            s.gameMode = mode;
            return;
        }
    }
    // Reached only when every mode in the table is completed.
    s.gameMode = GameMode::CLASSIC_NORMAL;
}

void LevelGameState::SetUnlockedStructures() {
    LevelGameState& s = Hub()->State();
    UnlockedStructures u;
    u.roots = u.nutrientsExtractor = u.waterExtractor = u.barracks = u.seeders = u.protector = true;
    // Barracks are withheld in all three classic modes; the easy one then loses four more, which
    // leaves only roots from the list above.
    if (s.IsClassicGame()) {
        u.barracks = false;
    }
    if (s.gameMode == GameMode::CLASSIC_EASY) {
        // The first lesson opens the rest one by one.
        u.nutrientsExtractor = u.protector = u.seeders = u.waterExtractor = false;
    }
    s.unlockedStructures = u;
}

void LevelGameState::SetArriveList() {
    LevelGameState& s = Hub()->State();
    const ModeData* mode = Hub()->levelConfig->GetModeData(s.gameMode);
    // A mode without data gets an empty list, so nothing remains from the previous level.
    s.arriveList = mode != nullptr ? mode->arrives : std::vector<int32_t>{};
}

namespace {

// The start spot index in the name "Tile_SEEDER_AVAILABLE_k" of the player's tree.
int StartSpotIndex(const Tile* sage) {
    if (sage == nullptr) {
        return 3;
    }
    const std::string& name = sage->gameObject()->name;
    auto us = name.rfind('_');
    if (us == std::string::npos || us + 1 >= name.size()) {
        return 3;
    }
    char c = name[us + 1];
    // Accepts exactly one digit from 0 to 2 at the end of the name: "_1" gives 1, while "_3",
    // "_12" and "_x" all give 3, the same as a missing tile.
    return c >= '0' && c <= '2' && us + 2 == name.size() ? c - '0' : 3;
}

} // namespace

// Must agree with what SetArriveOrder builds. Attack, for example, has two fixed spots plus one
// added pair, which makes 4.
int32_t LevelGameState::ArrivalOrderLength(GameMode mode) {
    switch (GameTypeOf(mode)) {
    case GameType::CLASSIC:
        return mode == GameMode::CLASSIC_EASY ? 2 : 8;
    case GameType::DEFEND:
    case GameType::ATTACK:
        return 4;
    case GameType::EXPLORATION:
        return 8;
    case GameType::CHALLENGE:
        return 2;
    }
    return 0;
}

void LevelGameState::SetArriveOrder() {
    LevelGameState& s = Hub()->State();
    std::vector<int32_t> order;
    if (s.gameMode == GameMode::CLASSIC_EASY) {
        Utility::AddPairToList(order, 0, 1);
    } else if (s.gameMode == GameMode::CLASSIC_NORMAL || s.gameMode == GameMode::CLASSIC_HARD) {
        order = Utility::GetPairedArray();
        std::vector<int32_t> second = Utility::GetPairedArray();
        order.insert(order.end(), second.begin(), second.end());
    } else if (s.IsDefendGame()) {
        Utility::AddPairToList(order, 1, 2);
        Utility::AddPairToList(order, 0, 3);
    } else if (s.IsAttackGame()) {
        TileLogic* grid = Hub()->tileLogic.Get();
        Tile* sage = grid != nullptr ? grid->sageTile.Get() : nullptr;
        // The order opens with the player's own start spot and its partner, 0 with 3 or 1 with 2,
        // and the other pair follows. Start spot 2 therefore gives 2, 1 and then the pair of 0 and
        // 3.
        switch (StartSpotIndex(sage)) {
        case 0:
            order = {0, 3};
            Utility::AddPairToList(order, 1, 2);
            break;
        case 1:
            order = {1, 2};
            Utility::AddPairToList(order, 0, 3);
            break;
        case 2:
            order = {2, 1};
            Utility::AddPairToList(order, 0, 3);
            break;
        default:
            order = {3, 0};
            Utility::AddPairToList(order, 1, 2);
            break;
        }
        // In attack games this call also changes the map by laying a road from the player's tree
        // to the center, so the grid and its sage tile should be set up beforehand.
        if (grid != nullptr && sage != nullptr) {
            grid->ShowPath(sage);
            grid->MakeRoad(sage, grid->centerTile.Get());
            grid->ShowTilesOnRoad();
        }
    } else if (s.IsExplorationGame()) {
        Utility::AddPairToList(order, 0, 2);
        Utility::AddPairToList(order, 1, 3);
        Utility::AddPairToList(order, 0, 3);
        Utility::AddPairToList(order, 1, 2);
    } else {
        order = {0, 1};
    }
    s.arriveOrder = order;
}

float LevelGameState::SpawnFactorTarget(const ConfigLevel& config, float balance) {
    // A player outnumbered on the field gets air: past a deficit that an ordinary skirmish
    // reaches (one dark barracks' full squad), the dark barracks slow down with the deficit, to
    // the floor once the player is plainly overrun.
    float deficit = -balance;
    // When the player is level or ahead, the deficit is zero or negative.
    if (deficit <= config.spawnFactor_deficitFrom) {
        return 1;
    }
    // The share runs from 0 to 1 between the two limits, so deficitTo must be larger than
    // deficitFrom. With limits of 4 and 12, a minimum of 0.4 and a balance of -8, the share is 0.5
    // and the result is 1 - 0.6 * 0.5 = 0.7.
    float share = (deficit - config.spawnFactor_deficitFrom) /
                  (config.spawnFactor_deficitTo - config.spawnFactor_deficitFrom);
    // Capping the share at 1 keeps the factor from falling below spawnFactor_min.
    return 1 - (1 - config.spawnFactor_min) * std::min(1.f, share);
}

void LevelGameState::UpdateDarkBarracksSpawnFactor() {
    LevelGameState& s = Hub()->State();
    UnitLogic* units = Hub()->unitLogic.Get();
    int friendly = s.constructed.protectors + s.constructed.purifiers;
    int dark = 0;
    if (units != nullptr) {
        // A heavy counts as two soldiers on either side. Two protectors, three soldiers and one
        // heavy make 7; four dark soldiers and two dark heavies make 8, a balance of -1.
        friendly += units->spawnedUnits.soldiers + 2 * units->spawnedUnits.heavies;
        dark += units->spawnedUnits.darkSoldiers + 2 * units->spawnedUnits.darkHeavies;
    }
    float a = static_cast<float>(friendly) - static_cast<float>(dark);
    float target = SpawnFactorTarget(*Hub()->levelConfig, a);
    // The factor moves by 0.1 per unit of DeltaTime, so going from 1 to 0.4 takes 6 units.
    float step = Hub()->DeltaTime() / 10.f;
    // Landing exactly on the target once it is within one step stops the factor from swinging back
    // and forth around it.
    if (std::fabs(target - s.dbSpawnFactor) <= step) {
        s.dbSpawnFactor = target;
    } else {
        s.dbSpawnFactor += target > s.dbSpawnFactor ? step : -step;
    }
}

} // namespace sw
