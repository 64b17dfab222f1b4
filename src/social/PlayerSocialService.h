#pragma once

#include "social/LocalSocialService.h"
#include "social/SocialManager.h"

#include <optional>

namespace sw {

// The service a player's game uses on desktops and in browsers: the local one, in the data
// folder, with its screens in the level's interface.
class PlayerSocialService {
public:
    // The player answers the question in the game; for the runner and tests, `scripted` answers
    // it at once (or, holding nothing, never).
    static SocialManager::ServiceFactory Factory();
    static SocialManager::ServiceFactory Factory(std::optional<SignInAnswer> scripted);
};

} // namespace sw
