/*
 * Keeps the master volume in one process-wide value and picks the audio output that sounds go to.
 */
#include "platform/AudioListener.h"

#include "platform/AudioDevice.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/headless/SilentAudio.h"

namespace sw {

namespace {
float& MasterVolume() {
    static float v = 1;
    return v;
}
} // namespace

AudioDevice& AudioListener::Output() {
    static SilentAudio fallback;
    Device* d = Engine::Get().GetDevice();
    AudioDevice* a = d != nullptr ? d->Audio() : nullptr;
    return a != nullptr ? *a : fallback;
}

void AudioListener::SetVolume(float volume) {
    // Clamped before it is stored, so Volume() and the output agree: 1.5 becomes 1 in both.
    MasterVolume() = Clamp01(volume);
    Output().SetMasterVolume(MasterVolume());
}

float AudioListener::Volume() {
    return MasterVolume();
}

} // namespace sw
