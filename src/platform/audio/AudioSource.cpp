/*
 * Plays one clip through at most one tracked voice of the current audio output. Play starts it at
 * once, or sets the waiting flag while the clip's file is still arriving, and Update then starts
 * it. Changing time or pitch during playback replaces the voice, so its id changes.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Math.h"
#include "platform/system/Assets.h"

#include <algorithm>

namespace sw {

void AudioSource::Start() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Update() {
    // A clip taken away during the wait also ends it, with nothing started.
    if (waiting && (clip == nullptr || !Assets::Arriving(clip->path))) {
        waiting = false;
        if (clip != nullptr) {
            voice = AudioListener::Output().Play(*clip, loop, volume, pitch, 0);
        }
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    AudioDevice& out = AudioListener::Output();
    // The old voice is stopped first; once its id is overwritten, nothing here could stop it.
    if (voice != 0) {
        out.Stop(voice);
        voice = 0;
    }
    stoppedTime = 0;
    waiting = false;
    if (clip == nullptr) {
        return;
    }
    if (Assets::Arriving(clip->path)) {
        waiting = true;
        return;
    }
    voice = out.Play(*clip, loop, volume, pitch, 0);
}

void AudioSource::Stop() {
    if (voice != 0) {
        AudioListener::Output().Stop(voice);
        voice = 0;
    }
    stoppedTime = 0;
    waiting = false;
}

bool AudioSource::IsPlaying() const {
    // Waiting counts as playing, so a sound whose file is still on its way does not look finished.
    return waiting || (voice != 0 && AudioListener::Output().IsPlaying(voice));
}

float AudioSource::GetTime() const {
    if (waiting) {
        return 0;
    }
    return IsPlaying() ? AudioListener::Output().Time(voice) : stoppedTime;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.f, seconds);
    if (waiting) {
        return; // the clip starts from its beginning when it arrives
    }
    if (IsPlaying() && clip != nullptr) {
        AudioDevice& out = AudioListener::Output();
        out.Stop(voice);
        voice = out.Play(*clip, loop, volume, pitch, seconds);
    } else {
        // Kept only for GetTime to report; Play sets it back to 0 and starts from the beginning.
        stoppedTime = seconds;
    }
}

void AudioSource::SetVolume(float v) {
    volume = Clamp01(v);
    if (voice != 0) {
        AudioListener::Output().SetVolume(voice, volume);
    }
}

void AudioSource::SetPitch(float p) {
    pitch = std::clamp(p, 0.05f, 4.f);
    // Voices cannot change speed while they play: carry on from the same point at the new one.
    if (!waiting && IsPlaying() && clip != nullptr) {
        AudioDevice& out = AudioListener::Output();
        // The time is read before Stop, while the voice still has a position.
        float t = out.Time(voice);
        out.Stop(voice);
        voice = out.Play(*clip, loop, volume, pitch, t);
    }
}

} // namespace sw
