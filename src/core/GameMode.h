#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// Stored as 32-bit numbers in the save files and the settings record: the values never change.
enum class GameMode : int32_t {
    CLASSIC_EASY = 0,
    CLASSIC_NORMAL = 1,
    CLASSIC_HARD = 2,
    DEFEND_NORMAL = 3,
    DEFEND_HARD = 4,
    ATTACK_NORMAL = 5,
    ATTACK_HARD = 6,
    EXPLORATION_NORMAL = 7,
    EXPLORATION_HARD = 8,
    CHALLENGE_1 = 9,
    CHALLENGE_2 = 10,
    CHALLENGE_3 = 11,
    CHALLENGE_4 = 12,
    CHALLENGE_5 = 13,
    CHALLENGE_6 = 14,
};

constexpr int kGameModeCount = 15;

// The five families; exploration precedes attack here, unlike in GameMode.
enum class GameType : int32_t {
    CLASSIC = 0,
    DEFEND = 1,
    EXPLORATION = 2,
    ATTACK = 3,
    CHALLENGE = 4,
};

constexpr bool IsValidGameMode(int32_t value) {
    return value >= 0 && value < kGameModeCount;
}

const char* GameModeName(GameMode mode);
std::optional<GameMode> GameModeFromName(const std::string& name);
GameType GameTypeOf(GameMode mode);
// The family's modes in GameMode order: three classic, two of defend, exploration and attack, six
// challenges.
std::vector<GameMode> GameModesOf(GameType type);
const char* GameTypeName(GameType type);

} // namespace sw
