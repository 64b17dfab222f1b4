/*
 * Runs the mixer on SDL's dummy driver and checks its voices through the ids that Play returns:
 * whether they sound, how far they are and how loud. One clip is a tone written on the spot, the
 * others are the game's music, of which one track streams while a second is decoded. The last test
 * checks image lookup with a software renderer.
 */
#include "platform/sdl/SdlAudio.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"

#include "support/ScratchFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace sw {
namespace {

// Half a second of a 440 Hz tone as a 16-bit stereo WAV in a scratch content folder.
std::shared_ptr<const AudioClip> ToneClip() {
    // Static, so the folder outlives the call and the tests using the tone share it.
    static const test::ScratchFolder scratch("audio");
    std::string root = scratch.String();
    Files::MakeDirs(root + "/audio");
    // 24000 frames at 48000 a second make the half second checked below.
    const int rate = 48000, frames = rate / 2;
    std::string data;
    for (int i = 0; i < frames; ++i) {
        auto v = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        for (int ch = 0; ch < 2; ++ch) {
            // WAV samples are stored low byte first: 8000, or 0x1F40, is written as 0x40, 0x1F.
            data += static_cast<char>(v & 0xff);
            data += static_cast<char>((v >> 8) & 0xff);
        }
    }
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            s += static_cast<char>((v >> (8 * i)) & 0xff);
        }
        return s;
    };
    // 36 is the header after the size field: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head. With 24000 frames of 4 bytes the data is 96000 bytes and the size field
    // 96036.
    std::string wav = "RIFF" + le(static_cast<uint32_t>(36 + data.size()), 4) + "WAVEfmt " + le(16, 4) +
                      le(1, 2) + le(2, 2) + le(rate, 4) + le(rate * 4, 4) + le(4, 2) + le(16, 2) + "data" +
                      le(static_cast<uint32_t>(data.size()), 4) + data;
    Files::WriteAtomic(root + "/audio/tone.wav", wav);
    Assets::SetRoot(root);
    // Makes the load read the file just written, not a clip kept from an earlier call.
    AudioClip::ClearCache();
    auto clip = AudioClip::Load("tone.wav");
    Assets::SetRoot("");
    return clip;
}

TEST(SdlAudioTest, TheMixerPlaysStopsAndKeepsTime) {
    // The driver must be chosen in the environment before the run; the dummy one needs no sound
    // hardware.
    ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    auto clip = ToneClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length, 0.5f, 1e-3);
    SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    EXPECT_FALSE(audio.Silent());
    uint64_t a = audio.Play(*clip, false, 1, 1, 0);
    uint64_t b = audio.Play(*clip, true, 0.5f, 2, 0.1f); // resampled and started later
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.IsPlaying(a));
    SDL_Delay(120);
    // After 0.12 s the first voice is near 0.12 and the second near 0.1 + 2 * 0.12 = 0.34, both
    // short of the clip's end at 0.5.
    EXPECT_GT(audio.Time(a), 0.05f);
    EXPECT_GT(audio.Time(b), audio.Time(a)) << "double speed from 0.1 s in";
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.SetMasterVolume(0.5f);
    // An argument of -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    // Far more voices than channels: the mixer grows instead of refusing.
    for (int i = 0; i < 40; ++i) {
        // The voices loop, so none ends and frees its channel during the loop.
        EXPECT_NE(audio.Play(*clip, true, 0.1f, 1, 0), 0u);
    }
    audio.Close();
    EXPECT_FALSE(audio.IsPlaying(b));
}

TEST(SdlAudioTest, AMusicTrackStreamsFromItsFileAtItsVolumeAndASecondAtOnceStillPlays) {
    ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    auto track = AudioClip::Load("music/classic.ogg");
    auto other = AudioClip::Load("music/tension.ogg");
    ASSERT_NE(track, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_GT(track->length, 60.f) << "a track long enough that decoding it whole shows";
    SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    audio.SetMasterVolume(0.5f);
    // Large blocks are mapped apart from the heap: both count.
    auto inUse = [] {
        struct mallinfo2 i = mallinfo2();
        return i.uordblks + i.hblkhd;
    };
    // Taken after Open, so the device's own buffers stay out of the difference.
    size_t heapBefore = inUse();
    uint64_t m = audio.Play(*track, true, 0.8f, 1, 0);
    size_t grown = inUse() - heapBefore;
    ASSERT_NE(m, 0u);
    // Even 60 seconds decoded at 4 bytes a frame would take 11.5 MB, well over the 4 MiB allowed.
    EXPECT_LT(grown, size_t{4} << 20) << "decoded whole the track would take "
                                      << static_cast<int>(track->length * 48000 * 4 / 1e6) << " MB";
    EXPECT_TRUE(audio.IsPlaying(m));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The master volume leaves the music stream alone in the mixer: the voice applies it itself.
    EXPECT_EQ(Mix_VolumeMusic(-1), 51);
    // The music volume is voice times master times 128, cut to a whole number: 0.8 * 0.5 gave 51
    // above, 0.25 * 0.5 gives 16, and 0.25 at full master 32.
    audio.SetVolume(m, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 16);
    audio.SetMasterVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    // Both sides of a cross-fade at once: the second is decoded and plays beside the stream.
    uint64_t n = audio.Play(*other, true, 1, 1, 0);
    ASSERT_NE(n, 0u);
    SDL_Delay(120);
    EXPECT_TRUE(audio.IsPlaying(m));
    EXPECT_TRUE(audio.IsPlaying(n));
    EXPECT_GT(audio.Time(m), 0.05f);
    audio.Stop(m);
    EXPECT_FALSE(audio.IsPlaying(m));
    // The music stream is idle while the second track still sounds, which shows that track plays
    // on a channel.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(audio.IsPlaying(n));
    // A track resumed from a point (a source's SetTime) streams from there; past its end it cannot.
    uint64_t k = audio.Play(*track, true, 1, 1, 30);
    // Stopping the first track freed the stream, so this one can use it.
    ASSERT_NE(k, 0u);
    EXPECT_TRUE(audio.IsPlaying(k));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_GE(audio.Time(k), 30.f);
    EXPECT_LT(audio.Time(k), 31.f);
    audio.Stop(k);
    // Id 0 means nothing was started, even for a looping voice.
    EXPECT_EQ(audio.Play(*track, true, 1, 1, track->length + 1), 0u);
    audio.Close();
    EXPECT_FALSE(audio.IsPlaying(n));
}

TEST(SdlAudioTest, WithoutASoundDeviceTheGameRunsSilentWithOneLine) {
    auto clip = ToneClip();
    ASSERT_NE(clip, nullptr);
    Log::ClearCaptured();
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio;
    // The driver name is changed only around this call, so later tests find the dummy driver
    // again.
    EXPECT_FALSE(audio.Open());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(audio.Silent());
    EXPECT_EQ(Log::CountContaining("the game runs silent"), 1);
    uint64_t v = audio.Play(*clip, false, 1, 1, 0);
    EXPECT_NE(v, 0u);
    EXPECT_TRUE(audio.IsPlaying(v)) << "silent voices still keep time";
    audio.Stop(v);
    EXPECT_FALSE(audio.IsPlaying(v));
}

TEST(SdlTexturesTest, AMissingImageIsNamedOnceWithItsPath) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    // Drawing into a surface in memory needs no window.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        // The block ends the textures' life before their renderer is destroyed.
        SdlTextures textures;
        textures.SetRenderer(r);
        Log::ClearCaptured();
        EXPECT_EQ(textures.Get("nothing/here", 1), nullptr);
        // A second scale of the same missing art must not add another log line.
        EXPECT_EQ(textures.Get("nothing/here", 2), nullptr);
        EXPECT_EQ(Log::CountContaining("Missing image for art \"nothing/here\": no file"), 1);
        const SdlTextures::Texture* tile = textures.Get("tiles/ground", 2);
        ASSERT_NE(tile, nullptr) << "the build rasterises every SVG";
        EXPECT_EQ(tile->scale, 2);
        EXPECT_EQ(tile->width, 256);
        EXPECT_EQ(textures.Get("tiles/ground", 1)->width, 128);
    }
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

} // namespace
} // namespace sw
