#pragma once

#include "core/GameMode.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

// The social services and the analytics as the rules see them: the sign-in the loading screen
// waits for, and the moments of play the analytics hear of. Reached through the hub
// (`socialManager`); the social manager implements it.
class SocialCues : public Component {
public:
    // The first sign-in attempt of the run, when it has not been made yet.
    virtual void StartSocials() = 0;
    // The first attempt has finished, one way or another, or waiting for it has lasted long enough.
    virtual bool SocialsStarted() const = 0;

    // A new level begun from the menu or by a restart; firstGame on the player's very first.
    virtual void GameBegun(GameMode mode, bool firstGame) = 0;
    virtual void GameLost() = 0;
    virtual void GameWon(int32_t score, bool firstWin) = 0;
    // A new highest number of seeders in this level.
    virtual void SeederRecord() = 0;
    virtual void DarkBarracksArrived() = 0;
    // A level still running left for a fresh one (a restart, another mode from the menu).
    virtual void GameAbandoned(GameMode oldMode) = 0;
    // The player quits from the menu while a level runs.
    virtual void GameExited() = 0;
};

} // namespace sw
