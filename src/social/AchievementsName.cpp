/*
 * Turns an achievement's number into its name by looking it up in a table.
 */
#include "social/AchievementsName.h"

namespace sw {

namespace {
// Indexed by the enum's value, so the rows must keep the enum's order: Invasion_HardTime is 3 x 4
// + 2 = 14, the fifteenth row. A missing row still compiles, but shifts the names after it and
// leaves a null pointer at the end.
constexpr const char* kNames[kAchievementCount] = {
    "Easy_Complete",
    "Easy_Altars",
    "Easy_Time",
    "Normal_Complete",
    "Normal_Altars",
    "Normal_Time",
    "Hard_Complete",
    "Hard_Altars",
    "Hard_Time",
    "Invasion_NormalComplete",
    "Invasion_NormalAltars",
    "Invasion_NormalTime",
    "Invasion_HardComplete",
    "Invasion_HardAltars",
    "Invasion_HardTime",
    "Counterattack_NormalComplete",
    "Counterattack_NormalAltars",
    "Counterattack_NormalTime",
    "Counterattack_HardComplete",
    "Counterattack_HardAltars",
    "Counterattack_HardTime",
    "Exploration_NormalComplete",
    "Exploration_NormalAltars",
    "Exploration_NormalTime",
    "Exploration_HardComplete",
    "Exploration_HardAltars",
    "Exploration_HardTime",
    "Challenge1_Complete",
    "Challenge1_Altars",
    "Challenge1_Time",
    "Challenge2_Complete",
    "Challenge2_Altars",
    "Challenge2_Time",
    "Challenge3_Complete",
    "Challenge3_Altars",
    "Challenge3_Time",
    "Challenge4_Complete",
    "Challenge4_Altars",
    "Challenge4_Time",
    "Challenge5_Complete",
    "Challenge5_Altars",
    "Challenge5_Time",
    "Challenge6_Complete",
    "Challenge6_Altars",
    "Challenge6_Time",
};
} // namespace

const char* AchievementsNameText(AchievementsName name) {
    auto v = static_cast<int32_t>(name);
    // A value outside 0 to 44 gives an empty string, not a read beyond the table.
    return v >= 0 && v < kAchievementCount ? kNames[v] : "";
}

} // namespace sw
