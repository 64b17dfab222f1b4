#pragma once

#include "core/GameMode.h"

#include <cstdint>

namespace sw {

// How the level that just ended went: the score and its parts, and what the victory earned in
// the settings record. The rules fill it when the level ends; the end panels show it.
struct LevelResult {
    bool won = false;
    GameMode gameMode = GameMode::CLASSIC_EASY;
    // The game clock in whole seconds.
    int32_t gameSeconds = 0;

    // The parts of the score: base + bonusTime x bonusPerSecond + altars x bonusPerAltar
    // - structuresLost x penaltyPerStructureLost, never below 0.
    int32_t baseScore = 0;
    // Seconds left of the mode's bonus time.
    int32_t bonusTime = 0;
    int32_t bonusPerSecond = 0;
    // Altars standing, or in the attack modes dark altars destroyed.
    int32_t altars = 0;
    int32_t bonusPerAltar = 0;
    int32_t structuresLost = 0;
    int32_t penaltyPerStructureLost = 0;
    int32_t totalScore = 0;
    // The mode's best score after this result.
    int32_t highScore = 0;

    // The mode's three medals: completed, the altar objective, the time objective; as they were
    // before this victory, and earned by it for the first time.
    bool hadCompleted = false;
    bool hadBonus1 = false;
    bool hadBonus2 = false;
    bool justGotCompleted = false;
    bool justGotBonus1 = false;
    bool justGotBonus2 = false;

    bool operator==(const LevelResult&) const = default;
};

} // namespace sw
