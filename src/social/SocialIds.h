#pragma once

#include "social/AchievementsName.h"
#include "social/LeaderBoardsName.h"

#include <map>
#include <string>

namespace sw {

// The identifiers under which each store registered the game's achievements and leaderboards.
// They are the stores' own strings and must stay exactly as registered, slips included.
class SocialIds {
public:
    enum class Table {
        // The local service of the desktop and browser builds: the names themselves.
        LOCAL,
        // The three stores a build may be made for, each with its registered identifiers.
        PHONE_STORE,
        DESKTOP_STORE,
        DESKTOP_APP_STORE,
    };

    static std::map<AchievementsName, std::string> Achievements(Table table);
    static std::map<LeaderBoardsName, std::string> LeaderBoards(Table table);
};

} // namespace sw
