#pragma once

#include "core/view/SoundCues.h"

#include <string>
#include <vector>

namespace sw {

// Music and sound effects of the level, by the names of the audio configuration.
class AudioLogic : public SoundCues {
public:
    void PlaySound(const std::string& name) override;
    void PlayMusic() override;
    // The sounds asked for so far (newest last), for tests and the headless runner.
    const std::vector<std::string>& Played() const { return played; }

private:
    std::vector<std::string> played;
};

} // namespace sw
