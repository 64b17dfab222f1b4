#pragma once

#include "presentation/sound/BaseAudioElement.h"

#include <string>
#include <vector>

namespace sw {

// The game's sounds, one element each, and the sound manager's limits. Authored in
// assets/config/audio.json; the clips live in assets/audio/.
class ConfigAudio {
public:
    BaseAudioElement background1; // classic
    BaseAudioElement background2; // defend and exploration
    BaseAudioElement background3; // attack and challenge
    BaseAudioElement click;
    BaseAudioElement build;
    BaseAudioElement destroy;
    BaseAudioElement unlock;
    BaseAudioElement shoot;
    BaseAudioElement blast;
    BaseAudioElement eat;
    BaseAudioElement spawnBarracks;
    BaseAudioElement alert;
    BaseAudioElement expand;
    BaseAudioElement win;
    BaseAudioElement lose;
    BaseAudioElement achievement1;
    BaseAudioElement achievement2;
    BaseAudioElement achievement3;
    BaseAudioElement unlockLevel;

    int maxConcurrentEffects = 5;
    int maxGroupEffects = 2;
    float effectFadeTime = 0.5f;
    float musicFadeSpeed = 5;

    // The element of that name, or nullptr.
    BaseAudioElement* Element(const std::string& name);
    // Every element, in declaration order.
    std::vector<BaseAudioElement*> Elements();
    static const std::vector<std::string>& Names();

    // Reads `assetsRoot`/config/audio.json and the header of every clip it names; throws
    // ContentError naming the file and the field.
    static ConfigAudio Load(const std::string& assetsRoot);
    // The copy for this run, loaded on first use from Assets::Root().
    static ConfigAudio& Shared();
};

} // namespace sw
