#pragma once

#include "core/GameMode.h"

#include <cstdint>

namespace sw {

// The 15 leaderboards, one per mode: value = mode number.
enum class LeaderBoardsName : int32_t {
    Easy = 0,
    Normal,
    Hard,
    Invasion_Normal,
    Invasion_Hard,
    Counterattack_Normal,
    Counterattack_Hard,
    Exploration_Normal,
    Exploration_Hard,
    Challenge_1,
    Challenge_2,
    Challenge_3,
    Challenge_4,
    Challenge_5,
    Challenge_6,
};

constexpr int kLeaderBoardCount = 15;

constexpr LeaderBoardsName LeaderBoardOf(GameMode mode) {
    return static_cast<LeaderBoardsName>(static_cast<int32_t>(mode));
}

// "Easy", "Invasion_Normal", "Challenge_1", ...: the value's own name.
const char* LeaderBoardsNameText(LeaderBoardsName name);

} // namespace sw
