#include "support/EngineFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace sw {
namespace {

// A RIFF/WAVE file of `seconds` of 16-bit stereo silence.
std::string Wav(float seconds, int rate = 22050) {
    auto le32 = [](uint32_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    };
    auto le16 = [](uint16_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    };
    auto bytes = static_cast<uint32_t>(seconds * static_cast<float>(rate)) * 4;
    std::string fmt = le16(1) + le16(2) + le32(static_cast<uint32_t>(rate)) +
                      le32(static_cast<uint32_t>(rate) * 4) + le16(4) + le16(16);
    std::string body = "WAVE" + std::string("fmt ") + le32(16) + fmt + "LIST" + le32(4) + "INFO" + "data" +
                       le32(bytes) + std::string(bytes, '\0');
    return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

TEST(AudioClipTest, HeadersGiveLengthRateAndChannels) {
    AudioClip c;
    ASSERT_TRUE(AudioClip::ReadHeader(Wav(1.5f), c));
    EXPECT_NEAR(c.length, 1.5f, 1e-3);
    EXPECT_EQ(c.frequency, 22050);
    EXPECT_EQ(c.channels, 2);

    // A minimal Ogg stream: the identification header on the first page, the last page's
    // granule position counts the samples.
    std::string ogg = "OggS" + std::string(22, '\0') + "\x01vorbis" + std::string(4, '\0') + "\x01" +
                      std::string("\x44\xac\x00\x00", 4) + std::string(20, '\0');
    std::string last = "OggS" + std::string(2, '\0') + std::string("\x88\x58\x01\x00\x00\x00\x00\x00", 8) +
                       std::string(12, '\0');
    AudioClip o;
    ASSERT_TRUE(AudioClip::ReadHeader(ogg + last, o));
    EXPECT_EQ(o.frequency, 44100);
    EXPECT_EQ(o.channels, 1);
    EXPECT_NEAR(o.length, 88200.f / 44100.f, 1e-4);

    AudioClip bad;
    EXPECT_FALSE(AudioClip::ReadHeader("not a sound at all, just text", bad));
    EXPECT_EQ(AudioClip::Load("no-such-sound.wav"), nullptr);
}

class AudioSourceTest : public test::EngineFixture {
protected:
    std::shared_ptr<AudioClip> Clip(float seconds) {
        auto c = std::make_shared<AudioClip>();
        c->name = "test";
        c->length = seconds;
        return c;
    }
};

TEST_F(AudioSourceTest, SilentSourcesKeepTimeAndEndWhenTheClipWould) {
    GameObject* g = GameObject::Create("speaker");
    auto* src = g->AddComponent<AudioSource>();
    src->clip = Clip(0.5f);
    src->Play();
    EXPECT_TRUE(src->IsPlaying());
    device.StepFrames(6); // 0.2 s
    EXPECT_NEAR(src->GetTime(), 0.2f, 1e-3);
    device.StepFrames(10);
    EXPECT_FALSE(src->IsPlaying());

    src->loop = true;
    src->Play();
    device.StepFrames(18); // 0.6 s: wraps once
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_NEAR(src->GetTime(), 0.1f, 1e-3);
    src->SetPitch(2);
    device.StepFrames(3); // 0.1 s at double speed
    EXPECT_NEAR(src->GetTime(), 0.3f, 1e-3);
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());

    src->SetVolume(0.25f);
    src->loop = false;
    src->SetPitch(1);
    src->Play();
    src->SetTime(0.4f);
    EXPECT_NEAR(src->GetTime(), 0.4f, 1e-3);
    EXPECT_EQ(device.Silent().PlayingCount(), 1u);
    g->SetActive(false);
    EXPECT_EQ(device.Silent().PlayingCount(), 0u) << "a source stops with its object";
}

TEST_F(AudioSourceTest, MasterVolumeReachesTheOutput) {
    AudioListener::SetVolume(0.3f);
    EXPECT_FLOAT_EQ(device.Silent().MasterVolume(), 0.3f);
    AudioListener::SetVolume(4);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
    AudioListener::SetVolume(1);
}

} // namespace
} // namespace sw
