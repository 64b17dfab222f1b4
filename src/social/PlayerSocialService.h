#pragma once

#include "social/AchievementsName.h"
#include "social/LeaderBoardsName.h"
#include "social/LocalSocialService.h"
#include "social/SocialManager.h"

#include <optional>
#include <string>

namespace sw {

class LocalSocialStore;

// The service a player's game uses on desktops and in browsers: the local one, in the data
// folder, asking its question and showing its screens on the level's canvas in use.
class PlayerSocialService {
public:
    // The player answers the question in the game; for the runner and tests, `scripted` answers
    // it at once (or, holding nothing, never).
    static SocialManager::ServiceFactory Factory();
    static SocialManager::ServiceFactory Factory(std::optional<SignInAnswer> scripted);

    // What the local service of this scene keeps; nothing when another service, or none, serves.
    static const LocalSocialStore* Kept();
    // The identifiers the scene's social manager reports under.
    static std::string IdOf(AchievementsName name);
    static std::string IdOf(LeaderBoardsName name);
};

} // namespace sw
