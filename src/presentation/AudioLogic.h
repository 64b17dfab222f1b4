#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace sw {

// Music and sound effects of the level, by the names of the audio configuration.
class AudioLogic : public Component {
public:
    void PlaySound(const std::string& name);
    void PlayMusic();
    // The sounds asked for so far (newest last), for tests and the headless runner.
    const std::vector<std::string>& Played() const { return played; }

private:
    std::vector<std::string> played;
};

} // namespace sw
