/*
 * Finds the tuning record of a mode inside the config that holds it.
 */
#include "core/config/ConfigLevel.h"

namespace sw {

// The pointer leads into this object, so it lasts only as long as the config and writes through it
// change the config itself. With no default label, a compiler that checks enum switches can name a
// mode left without a case.
ModeData* ConfigLevel::GetModeData(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::CLASSIC_EASY:
        return &classicEasyMode;
    case GameMode::CLASSIC_NORMAL:
        return &classicNormalMode;
    case GameMode::CLASSIC_HARD:
        return &classicHardMode;
    case GameMode::DEFEND_NORMAL:
        return &defendNormalMode;
    case GameMode::DEFEND_HARD:
        return &defendHardMode;
    case GameMode::ATTACK_NORMAL:
        return &attackNormalMode;
    case GameMode::ATTACK_HARD:
        return &attackHardMode;
    case GameMode::EXPLORATION_NORMAL:
        return &explorationNormalMode;
    case GameMode::EXPLORATION_HARD:
        return &explorationHardMode;
    case GameMode::CHALLENGE_1:
        return &challenge1Mode;
    case GameMode::CHALLENGE_2:
        return &challenge2Mode;
    case GameMode::CHALLENGE_3:
        return &challenge3Mode;
    case GameMode::CHALLENGE_4:
        return &challenge4Mode;
    case GameMode::CHALLENGE_5:
        return &challenge5Mode;
    case GameMode::CHALLENGE_6:
        return &challenge6Mode;
    }
    return nullptr;
}

// The cast only reuses the switch above; nothing is written, and the caller gets a const pointer.
const ModeData* ConfigLevel::GetModeData(GameMode gameMode) const {
    return const_cast<ConfigLevel*>(this)->GetModeData(gameMode);
}

} // namespace sw
