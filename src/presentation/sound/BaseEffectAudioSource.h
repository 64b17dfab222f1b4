#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class AudioSource;
struct BaseAudioElement;

// One pooled effect player of the sound manager: the sound it plays or last played, and its
// fade-out when a more important or newer sound needs the room.
class BaseEffectAudioSource : public Component {
public:
    Ref<AudioSource> audioSource;
    const BaseAudioElement* audioElement = nullptr; // owned by the audio configuration
    bool fadingOut = false;
    float originalVolume = 0;
    float fadeTime = 0.5f; // seconds of real time
    float currentFadeTime = 0;

    void FadeOut();
    // Advances a fade-out by a real frame time under the manager's effects volume; the player
    // stops when the fade has run its length or the clip ended first.
    void UpdateFade(float realDeltaTime, float soundVolume);
    bool IsPlaying() const;
    float PlaybackTime() const;
    int Priority() const;
};

} // namespace sw
