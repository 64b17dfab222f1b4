#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentAudio.h"

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

namespace sw {

// Sound over SDL2_mixer: one mixer channel per playing voice, clips decoded once and kept.
// A looping clip at its own speed (a music track: minutes long, one at a time) streams from its
// file through the mixer's music stream instead, as a 96 s track decoded whole is 18 MB; a second
// one while that stream is taken is decoded like any other clip.
// Without an audio device the game runs silent (one log line), keeping time as if it played.
class SdlAudio : public AudioDevice {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when there is no sound device; the object still works, silently.
    bool Open();
    void Close();
    bool Silent() const { return !open; }

    uint64_t Play(const AudioClip& clip, bool loop, float volume, float pitch, float startTime) override;
    void Stop(uint64_t voice) override;
    bool IsPlaying(uint64_t voice) const override;
    float Time(uint64_t voice) const override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetMasterVolume(float volume) override;

private:
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        Mix_Chunk* owned = nullptr; // a resampled or trimmed copy made for this voice
        float length = 0;
        bool loop = false;
        float pitch = 1;
        uint64_t startedMs = 0;
        float offset = 0;
        bool streamed = false; // on the music stream, not a channel
        float volume = 1;
    };
    Mix_Chunk* Decoded(const AudioClip& clip);
    Mix_Chunk* Variant(Mix_Chunk* source, float pitch, float startTime);
    // Starts `clip` on the music stream; false when the stream is taken or cannot play it.
    bool Stream(const AudioClip& clip, float volume, float startTime);
    void StopStream();
    void ApplyStreamVolume();
    void Release(Voice& v);
    float Elapsed(const Voice& v) const;

    bool open = false;
    SilentAudio silent;
    int frequency = 48000;
    int channels = 2;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<uint64_t, Voice> voices;
    std::vector<uint64_t> channelOwner;
    Mix_Music* music = nullptr;
    uint64_t musicVoice = 0; // the voice on the music stream, 0 when it is free
    float master = 1;        // the mixer's master volume leaves the music stream alone
    uint64_t nextId = 1;
};

} // namespace sw
