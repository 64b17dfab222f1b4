/*
 * Plays nothing, but remembers when each voice started, so that its position and end can be worked
 * out whenever asked. Play stores the start moment on the engine's unscaled clock and hands out an
 * id; nothing ticks after that. A voice past its end stays in the table, reading as not playing
 * and at time 0, until Stop erases it.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/Engine.h"

#include <cmath>

namespace sw {

double SilentAudio::Now() {
    return Engine::Get().GetTime().unscaledTime;
}

uint64_t SilentAudio::Play(const AudioClip& clip, bool loop, float volume, float pitch, float startTime) {
    Voice v;
    v.length = clip.length;
    v.loop = loop;
    v.volume = volume;
    v.pitch = pitch;
    v.startedAt = Now();
    v.offset = startTime;
    uint64_t id = nextId++;
    voices[id] = v;
    return id;
}

void SilentAudio::Stop(uint64_t voice) {
    voices.erase(voice);
}

float SilentAudio::Elapsed(const Voice& v) const {
    // Pitch sets the pace: a voice started at 2 with pitch 1.5 stands at 5 two seconds later.
    return v.offset + static_cast<float>(Now() - v.startedAt) * v.pitch;
}

bool SilentAudio::IsPlaying(uint64_t voice) const {
    auto it = voices.find(voice);
    if (it == voices.end()) {
        return false;
    }
    // The length test keeps a looping clip of length 0 from counting as playing forever.
    return (it->second.loop && it->second.length > 0) || Elapsed(it->second) < it->second.length;
}

float SilentAudio::Time(uint64_t voice) const {
    auto it = voices.find(voice);
    if (it == voices.end() || !IsPlaying(voice)) {
        return 0;
    }
    float t = Elapsed(it->second);
    return it->second.loop ? std::fmod(t, it->second.length) : t;
}

void SilentAudio::SetVolume(uint64_t voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) {
        it->second.volume = volume;
    }
}

float SilentAudio::VolumeOf(uint64_t voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0.f : it->second.volume;
}

size_t SilentAudio::PlayingCount() const {
    size_t n = 0;
    for (const auto& [id, v] : voices) {
        if (IsPlaying(id)) {
            ++n;
        }
    }
    return n;
}

} // namespace sw
