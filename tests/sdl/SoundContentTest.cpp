#include "platform/audio/AudioClip.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/system/Assets.h"
#include "presentation/sound/ConfigAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace sw {
namespace {

// Every sound of the game, decoded the way the game decodes it: present, whole, not clipped,
// effects short and music long, and music that loops without a step at the seam.
TEST(SoundContentTest, EverySoundHasAClipThatDecodesCleanly) {
    ConfigAudio config = ConfigAudio::Load(Assets::Root());
    SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(SDL_AUDIO_BITSIZE(format), 16);
    std::set<std::string> musicNames = {"background1", "background2", "background3"};
    ASSERT_EQ(config.Elements().size(), 19u);
    for (BaseAudioElement* e : config.Elements()) {
        SCOPED_TRACE(e->name);
        ASSERT_NE(e->audioClip, nullptr);
        Mix_Chunk* chunk = Mix_LoadWAV(e->audioClip->path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const auto* s = reinterpret_cast<const Sint16*>(chunk->abuf);
        size_t samples = chunk->alen / 2;
        size_t frames = samples / static_cast<size_t>(channels);
        float seconds = static_cast<float>(frames) / static_cast<float>(rate);
        EXPECT_NEAR(seconds, e->audioClip->length, 0.02f) << "the header's length is the decoded length";
        int peak = 0;
        int step = 0;
        for (size_t i = 0; i < samples; ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(s[i])));
            if (i >= static_cast<size_t>(channels)) {
                step = std::max(step, std::abs(s[i] - s[i - static_cast<size_t>(channels)]));
            }
        }
        EXPECT_LT(peak, 32000) << "clipped or within a hair of it";
        EXPECT_GT(peak, 3000) << "all but silent";
        bool music = musicNames.count(e->name) != 0;
        EXPECT_EQ(e->loop, music);
        if (music) {
            EXPECT_GE(seconds, 90.f);
            // The seam: from the last frame back to the first, on every channel, no bigger a step
            // than the music takes anywhere inside.
            for (int ch = 0; ch < channels; ++ch) {
                int seam =
                    std::abs(s[ch] - s[samples - static_cast<size_t>(channels) + static_cast<size_t>(ch)]);
                EXPECT_LT(seam, step / 4) << "a click where the loop joins, channel " << ch;
            }
        } else {
            EXPECT_LT(seconds, 8.f);
        }
        if (e->name == "click") {
            EXPECT_LT(seconds, 0.15f);
        }
        Mix_FreeChunk(chunk);
    }
    audio.Close();
}

} // namespace
} // namespace sw
