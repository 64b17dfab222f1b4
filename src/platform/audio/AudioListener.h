#pragma once

#include "platform/scene/Component.h"

namespace sw {

class AudioDevice;

// The ear of the scene, and the master volume over every sound.
class AudioListener : public Component {
public:
    static void SetVolume(float volume);
    static float Volume();
    // The device's audio, or a silent stand-in when there is no device or it has no sound.
    static AudioDevice& Output();
};

} // namespace sw
