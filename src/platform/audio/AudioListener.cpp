/*
 * Holds one master volume for the whole process and chooses the audio output that sources play
 * through.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentAudio.h"
#include "platform/base/Math.h"
#include "platform/scene/Engine.h"
#include "platform/system/Device.h"

namespace sw {

namespace {
float& MasterVolume() {
    static float v = 1;
    return v;
}
} // namespace

AudioDevice& AudioListener::Output() {
    static SilentAudio fallback;
    // Looked up on each call, so a change of device takes effect at the next call; the fallback is
    // one shared object.
    Device* d = Engine::Get().GetDevice();
    AudioDevice* a = d != nullptr ? d->Audio() : nullptr;
    return a != nullptr ? *a : fallback;
}

void AudioListener::SetVolume(float volume) {
    MasterVolume() = Clamp01(volume);
    Output().SetMasterVolume(MasterVolume());
}

float AudioListener::Volume() {
    return MasterVolume();
}

} // namespace sw
