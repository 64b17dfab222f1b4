#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>

namespace sw {

class AudioClip;

// Plays one clip at a time on its object. Asked to play a clip whose file has not arrived yet (the
// browser's music comes after the first frame), it keeps the request: it counts as playing, at
// its volume but silently, and its clip starts when the file arrives.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false; // plays in its first frame

    void Play();
    void Stop();
    // Playing, or asked to with a clip still arriving.
    bool IsPlaying() const;
    bool WaitingForClip() const { return waiting; }
    // Seconds into the clip; setting it while playing restarts from there.
    float GetTime() const;
    void SetTime(float seconds);
    float Volume() const { return volume; }
    void SetVolume(float v);
    float Pitch() const { return pitch; }
    void SetPitch(float p);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float volume = 1;
    float pitch = 1;
    uint64_t voice = 0;
    float stoppedTime = 0;
    bool waiting = false; // for the clip's file to arrive
};

} // namespace sw
