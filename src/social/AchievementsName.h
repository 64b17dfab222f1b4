#pragma once

#include "core/GameMode.h"

#include <cstdint>

namespace sw {

// The 45 achievements: three per mode in GameMode order, value = 3 x mode + kind (0 won, 1 the
// altar objective, 2 the time objective). The defend family is "Invasion" and the attack family
// "Counterattack" here. The same numbers index the settings record's completion and bonus flags.
enum class AchievementsName : int32_t {
    Easy_Complete = 0,
    Easy_Altars,
    Easy_Time,
    Normal_Complete,
    Normal_Altars,
    Normal_Time,
    Hard_Complete,
    Hard_Altars,
    Hard_Time,
    Invasion_NormalComplete,
    Invasion_NormalAltars,
    Invasion_NormalTime,
    Invasion_HardComplete,
    Invasion_HardAltars,
    Invasion_HardTime,
    Counterattack_NormalComplete,
    Counterattack_NormalAltars,
    Counterattack_NormalTime,
    Counterattack_HardComplete,
    Counterattack_HardAltars,
    Counterattack_HardTime,
    Exploration_NormalComplete,
    Exploration_NormalAltars,
    Exploration_NormalTime,
    Exploration_HardComplete,
    Exploration_HardAltars,
    Exploration_HardTime,
    Challenge1_Complete,
    Challenge1_Altars,
    Challenge1_Time,
    Challenge2_Complete,
    Challenge2_Altars,
    Challenge2_Time,
    Challenge3_Complete,
    Challenge3_Altars,
    Challenge3_Time,
    Challenge4_Complete,
    Challenge4_Altars,
    Challenge4_Time,
    Challenge5_Complete,
    Challenge5_Altars,
    Challenge5_Time,
    Challenge6_Complete,
    Challenge6_Altars,
    Challenge6_Time,
};

constexpr int kAchievementCount = 45;

// The three medals of a mode, in the order of the achievements.
enum class MedalKind : int32_t { COMPLETE = 0, ALTARS = 1, TIME = 2 };

constexpr AchievementsName AchievementOf(GameMode mode, MedalKind kind) {
    return static_cast<AchievementsName>(3 * static_cast<int32_t>(mode) + static_cast<int32_t>(kind));
}

// "Easy_Complete", "Invasion_HardTime", ...: the value's own name.
const char* AchievementsNameText(AchievementsName name);

} // namespace sw
