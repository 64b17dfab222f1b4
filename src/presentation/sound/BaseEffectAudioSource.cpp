/*
 * Fades one effect player out over fadeTime and answers questions about its playback. FadeOut only
 * records the starting state; the volume moves when UpdateFade is called with each frame's time.
 */
#include "presentation/sound/BaseEffectAudioSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Math.h"
#include "presentation/sound/BaseAudioElement.h"

namespace sw {

void BaseEffectAudioSource::FadeOut() {
    fadingOut = true;
    currentFadeTime = 0;
    // The element's volume without the effects volume, which UpdateFade multiplies in each time,
    // so a change of that setting shows during a fade.
    originalVolume = audioElement != nullptr ? audioElement->volume : 0.f;
}

void BaseEffectAudioSource::UpdateFade(float realDeltaTime, float soundVolume) {
    if (!fadingOut) {
        return;
    }
    AudioSource* source = audioSource.Get();
    if (source == nullptr) {
        fadingOut = false;
        return;
    }
    currentFadeTime += realDeltaTime;
    float t = fadeTime > 0 ? Clamp01(currentFadeTime / fadeTime) : 1.f;
    // With soundVolume 0.5, originalVolume 0.8 and half of fadeTime gone, this sets 0.5 * 0.8 *
    // 0.5 = 0.2.
    source->SetVolume(soundVolume * originalVolume * (1 - t));
    if (!source->IsPlaying() || source->Volume() <= 0) {
        fadingOut = false;
        source->Stop();
    }
}

bool BaseEffectAudioSource::IsPlaying() const {
    const AudioSource* source = audioSource.Get();
    return source != nullptr && source->IsPlaying();
}

float BaseEffectAudioSource::PlaybackTime() const {
    const AudioSource* source = audioSource.Get();
    return source != nullptr ? source->GetTime() : 0.f;
}

int BaseEffectAudioSource::Priority() const {
    return audioElement != nullptr ? audioElement->priority : 0;
}

} // namespace sw
