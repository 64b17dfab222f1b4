#pragma once

#include "core/GameMode.h"
#include "core/TextLanguage.h"
#include "persistence/SettingsGameModeData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

class LevelGameState;

// Everything kept across levels and runs: options, progress through the fifteen modes, counters.
// Stored as JSON text with the members in this order under these names. None of the operations saves;
// the caller stores the record when done.
struct SettingsData {
    bool firstPlay = true; // until a language has been chosen once
    TextLanguage language = TextLanguage::EN;
    bool muteSounds = false;
    bool muteMusic = false;
    bool avoidSocials = false; // no automatic sign-in while set

    bool easyCompleted = false;
    int32_t easyBestScore = 0;
    bool easyBonus1 = false;
    bool easyBonus2 = false;
    bool normalCompleted = false;
    int32_t normalBestScore = 0;
    bool normalBonus1 = false;
    bool normalBonus2 = false;
    bool hardCompleted = false;
    int32_t hardBestScore = 0;
    bool hardBonus1 = false;
    bool hardBonus2 = false;

    int32_t gamesStarted = 0;
    int32_t gamesWon = 0;
    int32_t gamesLost = 0;
    bool mobileInterface = true;

    bool normalDefendCompleted = false;
    int32_t normalDefendBestScore = 0;
    bool normalDefendBonus1 = false;
    bool normalDefendBonus2 = false;
    bool hardDefendCompleted = false;
    int32_t hardDefendBestScore = 0;
    bool hardDefendBonus1 = false;
    bool hardDefendBonus2 = false;
    bool normalAttackCompleted = false;
    int32_t normalAttackBestScore = 0;
    bool normalAttackBonus1 = false;
    bool normalAttackBonus2 = false;
    bool hardAttackCompleted = false;
    int32_t hardAttackBestScore = 0;
    bool hardAttackBonus1 = false;
    bool hardAttackBonus2 = false;
    bool normalExplorationCompleted = false;
    int32_t normalExplorationBestScore = 0;
    bool normalExplorationBonus1 = false;
    bool normalExplorationBonus2 = false;
    bool hardExplorationCompleted = false;
    int32_t hardExplorationBestScore = 0;
    bool hardExplorationBonus1 = false;
    bool hardExplorationBonus2 = false;
    bool challenge1Completed = false;
    int32_t challenge1BestScore = 0;
    bool challenge1Bonus1 = false;
    bool challenge1Bonus2 = false;
    bool challenge2Completed = false;
    int32_t challenge2BestScore = 0;
    bool challenge2Bonus1 = false;
    bool challenge2Bonus2 = false;
    bool challenge3Completed = false;
    int32_t challenge3BestScore = 0;
    bool challenge3Bonus1 = false;
    bool challenge3Bonus2 = false;
    bool challenge4Completed = false;
    int32_t challenge4BestScore = 0;
    bool challenge4Bonus1 = false;
    bool challenge4Bonus2 = false;
    bool challenge5Completed = false;
    int32_t challenge5BestScore = 0;
    bool challenge5Bonus1 = false;
    bool challenge5Bonus2 = false;
    bool challenge6Completed = false;
    int32_t challenge6BestScore = 0;
    bool challenge6Bonus1 = false;
    bool challenge6Bonus2 = false;

    // The mode's progress and whether it is unlocked (its prerequisite or itself completed).
    SettingsGameModeData GetGameModeData(GameMode gameMode) const;
    // Whole percent of the family's completion and bonus flags that are set, halves to even.
    int32_t GetPercent(GameType gameType) const;
    // Sets the mode's completed flag; the first completion of a mode that opens a new family raises
    // the matching one-shot unlock flag in the level state for the menus.
    void ChangeCompleted(GameMode gameMode, LevelGameState& state);
    void ChangeBonus1(GameMode gameMode);
    void ChangeBonus2(GameMode gameMode);
    // Unconditional: the caller compares with the best score first.
    void ChangeHighscore(GameMode gameMode, int32_t score);
    // Achievement n = 3 x mode + k mirrors the mode's completed (k 0), bonus 1 (k 1) or bonus 2 (k 2).
    bool IsAchievementCompleted(int32_t n) const;
    // One more game started, won or lost; a counter stops where a stored one is still read back.
    static void CountOne(int32_t& counter);
    void SetAchievementCompleted(int32_t n);

    std::string ToJson() const;
    // A default record overwritten by every member the text holds; unknown members are ignored. Text
    // that is not a JSON object is a PersistenceError. A member of the wrong type or out of range
    // keeps its default and the rest is read; each such member adds a line to `problems`. A language
    // outside the seven reads as EN.
    static SettingsData FromJson(const std::string& text, std::vector<std::string>* problems = nullptr);

    bool operator==(const SettingsData&) const = default;
};

} // namespace sw
