#pragma once

#include "platform/scene/Component.h"

namespace sw {

class DarkBarracks;

// The automatic player as the rules see it. Reached through `LevelLogic::ai`; the automatic player
// implements it.
class AutoPlayerCues : public Component {
public:
    // Resets the player for a new level.
    virtual void Init() = 0;
    // True while the automatic player plays instead of a person: the rules skip the show.
    virtual bool IsPlaying() const = 0;
    virtual void DarkBarracksArrived(DarkBarracks* barracks) = 0;
};

} // namespace sw
