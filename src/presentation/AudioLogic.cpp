#include "presentation/AudioLogic.h"

namespace sw {

void AudioLogic::PlaySound(const std::string& name) {
    if (played.size() > 256) {
        played.erase(played.begin(), played.begin() + 128);
    }
    played.push_back(name);
}

void AudioLogic::PlayMusic() {}

} // namespace sw
