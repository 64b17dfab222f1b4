#pragma once

#include "core/GameMode.h"
#include "core/LevelResult.h"

#include <cstdint>

namespace sw {

class ConfigLevel;
class LevelGameState;
struct SettingsData;

// The score of a victory and what it writes into the settings record.
class LevelScore {
public:
    // The seconds left of the mode's bonus time (given in minutes) at this game time, or 0.
    static int32_t CalculateBonusTime(int32_t bonusMinutes, int32_t gameSeconds);
    // The altars that score: those destroyed (out of 4) in the attack modes, those standing
    // elsewhere.
    static int32_t ScoredAltars(GameMode mode, int32_t altarsStanding);
    // The altar objective: every dark altar destroyed in the attack modes, exactly 2 standing in
    // the challenges, all 4 standing elsewhere.
    static bool AltarObjectiveMet(GameMode mode, int32_t altarsStanding);
    // The score of a victory; the medal and high-score fields are left as they are.
    static LevelResult Score(const ConfigLevel& config, GameMode mode, float gameTime, int32_t altarsStanding,
                             int32_t structuresLost);
    // Writes a scored victory into the settings record: completion (which raises the menus'
    // one-shot unlock flags in the state), the two objectives, the best score and one game won.
    // Fills the result's medal and high-score fields. The caller saves the record.
    static void RecordVictory(LevelResult& result, int32_t altarsStanding, SettingsData& settings,
                              LevelGameState& state);
};

} // namespace sw
