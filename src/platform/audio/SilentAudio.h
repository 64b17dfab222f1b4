#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace sw {

// Audio without sound: voices keep time on the engine's real-time clock and end when their clip
// would have ended, so everything that waits for a sound behaves as with a speaker.
class SilentAudio : public AudioDevice {
public:
    uint64_t Play(const AudioClip& clip, bool loop, float volume, float pitch, float startTime) override;
    void Stop(uint64_t voice) override;
    bool IsPlaying(uint64_t voice) const override;
    float Time(uint64_t voice) const override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetMasterVolume(float volume) override { masterVolume = volume; }

    float MasterVolume() const { return masterVolume; }
    float VolumeOf(uint64_t voice) const;
    size_t PlayingCount() const;

private:
    struct Voice {
        float length = 0;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        double startedAt = 0; // real seconds
        float offset = 0;     // clip time at startedAt
    };
    static double Now();
    float Elapsed(const Voice& v) const;

    std::map<uint64_t, Voice> voices;
    uint64_t nextId = 1;
    float masterVolume = 1;
};

} // namespace sw
