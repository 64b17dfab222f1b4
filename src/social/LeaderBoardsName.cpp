/*
 * Turns a leaderboard value into its text through a table laid out in the enum's order.
 */
#include "social/LeaderBoardsName.h"

namespace sw {

namespace {
constexpr const char* kNames[kLeaderBoardCount] = {
    "Easy",
    "Normal",
    "Hard",
    "Invasion_Normal",
    "Invasion_Hard",
    "Counterattack_Normal",
    "Counterattack_Hard",
    "Exploration_Normal",
    "Exploration_Hard",
    "Challenge_1",
    "Challenge_2",
    "Challenge_3",
    "Challenge_4",
    "Challenge_5",
    "Challenge_6",
};
} // namespace

const char* LeaderBoardsNameText(LeaderBoardsName name) {
    auto v = static_cast<int32_t>(name);
    // A number cast from outside 0 to 14 gives an empty text instead of indexing past the table.
    return v >= 0 && v < kLeaderBoardCount ? kNames[v] : "";
}

} // namespace sw
