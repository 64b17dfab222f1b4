#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>

namespace sw {

class AudioClip;

// Plays one clip at a time on its object.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false; // plays in its first frame

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip; setting it while playing restarts from there.
    float GetTime() const;
    void SetTime(float seconds);
    float Volume() const { return volume; }
    void SetVolume(float v);
    float Pitch() const { return pitch; }
    void SetPitch(float p);

protected:
    void Start() override;
    void OnDisable() override;

private:
    float volume = 1;
    float pitch = 1;
    uint64_t voice = 0;
    float stoppedTime = 0;
};

} // namespace sw
