#include "platform/sdl/SdlAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sw {

namespace {
// Maps 0..1 onto the mixer's 0..128 scale, clamping first: 0.5 gives 64, 1.5 gives 128 and -1
// gives 0.
int ToMixer(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open() {
    if (open) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silent");
        return false;
    }
    Uint16 format = 0;
    // The device may settle on another rate or channel count than asked for; Variant does its
    // arithmetic with the values read back here.
    Mix_QuerySpec(&frequency, &format, &channels);
    // One slot per mixer channel, holding the id of the voice on it. 0 marks a free channel, which
    // works because ids start at 1.
    channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(32)), 0);
    open = true;
    return true;
}

void SdlAudio::Close() {
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    // Voices go first, as they hold private copies and pointers into the chunk cache that is
    // emptied next.
    for (auto& [id, v] : voices) {
        Release(v);
    }
    voices.clear();
    for (auto& [path, c] : chunks) {
        Mix_FreeChunk(c);
    }
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

// A failed decode is cached as nullptr too, so a broken file is logged once and later plays of it
// fail quietly without reading it again.
Mix_Chunk* SdlAudio::Decoded(const AudioClip& clip) {
    if (auto it = chunks.find(clip.path); it != chunks.end()) {
        return it->second;
    }
    Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
    if (c == nullptr) {
        Log::Error("Sound " + clip.path + " could not be decoded: " + Mix_GetError());
    }
    chunks[clip.path] = c;
    return c;
}

Mix_Chunk* SdlAudio::Variant(Mix_Chunk* src, float pitch, float startTime) {
    // The mixer has no pitch or seek: make a copy that starts later and is resampled (16-bit).
    int frame = channels * 2;
    size_t frames = src->alen / static_cast<size_t>(frame);
    auto skip = static_cast<size_t>(std::max(0.f, startTime) * static_cast<float>(frequency));
    if (skip >= frames) {
        return nullptr;
    }
    size_t outFrames = static_cast<size_t>(static_cast<double>(frames - skip) / pitch);
    if (outFrames == 0) {
        return nullptr;
    }
    // SDL's allocator is required, because the mixer will release this buffer itself.
    auto* out = static_cast<Sint16*>(SDL_malloc(outFrames * static_cast<size_t>(frame)));
    const auto* in = reinterpret_cast<const Sint16*>(src->abuf);
    for (size_t i = 0; i < outFrames; ++i) {
        // Linear interpolation between two neighbouring source frames. With skip 24000 and pitch
        // 1.5, output frame 1 sits at 24001.5, halfway between frames 24001 and 24002; the last
        // frame is its own neighbour.
        double pos = static_cast<double>(skip) + static_cast<double>(i) * pitch;
        auto a = static_cast<size_t>(pos);
        size_t b = std::min(a + 1, frames - 1);
        auto t = static_cast<float>(pos - static_cast<double>(a));
        for (int ch = 0; ch < channels; ++ch) {
            float va = in[a * static_cast<size_t>(channels) + static_cast<size_t>(ch)];
            float vb = in[b * static_cast<size_t>(channels) + static_cast<size_t>(ch)];
            out[i * static_cast<size_t>(channels) + static_cast<size_t>(ch)] =
                static_cast<Sint16>(va + (vb - va) * t);
        }
    }
    Mix_Chunk* c = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(outFrames * frame));
    if (c != nullptr) {
        c->allocated = 1; // the mixer frees the buffer with the chunk
    }
    return c;
}

// Frees what the voice occupies but leaves its map entry, which the caller erases or clears.
void SdlAudio::Release(Voice& v) {
    if (v.streamed) {
        StopStream();
        return;
    }
    if (v.channel >= 0 && static_cast<size_t>(v.channel) < channelOwner.size()) {
        if (channelOwner[static_cast<size_t>(v.channel)] != 0) {
            Mix_HaltChannel(v.channel);
        }
        channelOwner[static_cast<size_t>(v.channel)] = 0;
    }
    if (v.owned != nullptr) {
        Mix_FreeChunk(v.owned);
        v.owned = nullptr;
    }
}

// Returns 0 when the sound cannot be started on the open device.
uint64_t SdlAudio::Play(const AudioClip& clip, bool loop, float volume, float pitch, float startTime) {
    if (!open) {
        return silent.Play(clip, loop, volume, pitch, startTime);
    }
    Voice v;
    v.length = clip.length;
    v.loop = loop;
    v.pitch = pitch;
    v.offset = startTime;
    v.volume = std::clamp(volume, 0.f, 1.f);
    // Streaming is tried before Decoded, so that a long track is not decoded whole. When Stream
    // refuses, the clip carries on below as an ordinary one.
    if (loop && std::abs(pitch - 1) <= 1e-3f && Stream(clip, v.volume, startTime)) {
        v.streamed = true;
        v.startedMs = SDL_GetTicks64();
        uint64_t id = nextId++;
        musicVoice = id;
        voices[id] = v;
        return id;
    }
    Mix_Chunk* base = Decoded(clip);
    if (base == nullptr) {
        return 0;
    }
    v.chunk = base;
    // Clips at normal speed from the beginning share the cached chunk; others get a private copy
    // that lives as long as the voice.
    if (std::abs(pitch - 1) > 1e-3f || startTime > 0) {
        v.owned = Variant(base, pitch, startTime);
        if (v.owned == nullptr) {
            return 0;
        }
        v.chunk = v.owned;
    }
    // Reclaim channels whose voices ended, then grow when all are busy.
    for (size_t ch = 0; ch < channelOwner.size(); ++ch) {
        if (channelOwner[ch] != 0 && Mix_Playing(static_cast<int>(ch)) == 0) {
            auto it = voices.find(channelOwner[ch]);
            if (it != voices.end()) {
                Release(it->second);
                voices.erase(it);
            }
            channelOwner[ch] = 0;
        }
    }
    int channel = Mix_PlayChannel(-1, v.chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Doubles the channels, 32 to 64 for example; the new slots start out free.
        channelOwner.resize(
            static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelOwner.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, v.chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        if (v.owned != nullptr) {
            Mix_FreeChunk(v.owned);
        }
        return 0;
    }
    Mix_Volume(channel, ToMixer(v.volume));
    v.channel = channel;
    v.startedMs = SDL_GetTicks64();
    uint64_t id = nextId++;
    channelOwner[static_cast<size_t>(channel)] = id;
    voices[id] = v;
    return id;
}

// A start at or past a known length is refused here, and Variant then refuses it too.
bool SdlAudio::Stream(const AudioClip& clip, float volume, float startTime) {
    if (musicVoice != 0 || (clip.length > 0 && startTime >= clip.length)) {
        return false;
    }
    Mix_Music* m = Mix_LoadMUS(clip.path.c_str());
    if (m == nullptr) {
        return false; // decoding it whole says why
    }
    // The volume is set first so that the track never starts louder than asked for.
    Mix_VolumeMusic(ToMixer(volume * master));
    // A fade of 0 ms is used for its position argument, and -1 repeats the track until it is
    // halted.
    if (Mix_FadeInMusicPos(m, -1, 0, std::max(0.f, startTime)) != 0) {
        Mix_HaltMusic();
        Mix_FreeMusic(m);
        return false;
    }
    music = m;
    return true;
}

void SdlAudio::StopStream() {
    if (music != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
    musicVoice = 0;
}

void SdlAudio::ApplyStreamVolume() {
    // With the stream free musicVoice is 0, which is never a key in the map, so nothing happens.
    if (auto it = voices.find(musicVoice); it != voices.end()) {
        Mix_VolumeMusic(ToMixer(it->second.volume * master));
    }
}

void SdlAudio::Stop(uint64_t voice) {
    if (!open) {
        silent.Stop(voice);
        return;
    }
    if (auto it = voices.find(voice); it != voices.end()) {
        Release(it->second);
        voices.erase(it);
    }
}

bool SdlAudio::IsPlaying(uint64_t voice) const {
    if (!open) {
        return silent.IsPlaying(voice);
    }
    auto it = voices.find(voice);
    if (it == voices.end()) {
        return false;
    }
    if (it->second.streamed) {
        return musicVoice == voice && Mix_PlayingMusic() != 0;
    }
    int ch = it->second.channel;
    // The owner check keeps an old voice from answering for a later sound on the same channel.
    return ch >= 0 && channelOwner[static_cast<size_t>(ch)] == voice && Mix_Playing(ch) != 0;
}

// Position in clip seconds, reckoned from the clock and not asked of the mixer: 3000 ms at pitch
// 1.5 from offset 0 is 4.5 s, which Time wraps to 0.5 in a looping 4 s clip.
float SdlAudio::Elapsed(const Voice& v) const {
    return v.offset + static_cast<float>(SDL_GetTicks64() - v.startedMs) / 1000.f * v.pitch;
}

float SdlAudio::Time(uint64_t voice) const {
    if (!open) {
        return silent.Time(voice);
    }
    auto it = voices.find(voice);
    if (it == voices.end() || !IsPlaying(voice)) {
        return 0;
    }
    float t = Elapsed(it->second);
    return it->second.loop && it->second.length > 0 ? std::fmod(t, it->second.length)
                                                    : std::min(t, it->second.length);
}

void SdlAudio::SetVolume(uint64_t voice, float volume) {
    if (!open) {
        silent.SetVolume(voice, volume);
        return;
    }
    if (auto it = voices.find(voice); it != voices.end() && IsPlaying(voice)) {
        it->second.volume = std::clamp(volume, 0.f, 1.f);
        if (it->second.streamed) {
            ApplyStreamVolume();
        } else {
            Mix_Volume(it->second.channel, ToMixer(it->second.volume));
        }
    }
}

void SdlAudio::SetMasterVolume(float volume) {
    silent.SetMasterVolume(volume);
    // Kept even without a device, since Stream multiplies it into the track's volume.
    master = std::clamp(volume, 0.f, 1.f);
    if (open) {
        Mix_MasterVolume(ToMixer(master));
        ApplyStreamVolume();
    }
}

} // namespace sw
