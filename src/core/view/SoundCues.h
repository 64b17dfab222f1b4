#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace sw {

// The sounds the rules ask for, by the names of the audio configuration. Reached through the hub
// (`audioLogic`); the level's audio implements it.
class SoundCues : public Component {
public:
    virtual void PlaySound(const std::string& name) = 0;
    virtual void PlayMusic() = 0;
};

} // namespace sw
