#pragma once

#include <cstdint>

namespace sw {

class AudioClip;

// The sound output a device offers: voices that play one clip each. Voice ids are never reused;
// an unknown or finished id is simply not playing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` at `startTime` seconds into it; 0 when it could not start.
    virtual uint64_t Play(const AudioClip& clip, bool loop, float volume, float pitch, float startTime) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual bool IsPlaying(uint64_t voice) const = 0;
    // Seconds into the clip (wrapped for loops).
    virtual float Time(uint64_t voice) const = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    // The listener's volume over everything, 0..1.
    virtual void SetMasterVolume(float volume) = 0;
};

} // namespace sw
