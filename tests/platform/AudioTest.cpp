/*
 * Tests sound timing without anything being heard: clip headers are read from bytes built in
 * memory, and sources play on the fixture's silent device, which the tests move on by stepping
 * frames. The expected times depend on a frame lasting 1/30 s. Clips whose files come later are
 * driven by hand: the path is expected, the clip requested, the file written, its arrival
 * announced.
 */
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"
#include "support/WavBytes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Assets.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace sw {
namespace {

TEST(AudioClipTest, HeadersGiveLengthRateAndChannels) {
    AudioClip c;
    ASSERT_TRUE(AudioClip::ReadHeader(test::Wav(1.5f), c));
    EXPECT_NEAR(c.length, 1.5f, 1e-3);
    EXPECT_EQ(c.frequency, 22050);
    EXPECT_EQ(c.channels, 2);

    // A minimal Ogg stream: the identification header on the first page, the last page's
    // granule position counts the samples.
    std::string ogg = "OggS" + std::string(22, '\0') + "\x01vorbis" + std::string(4, '\0') + "\x01" +
                      std::string("\x44\xac\x00\x00", 4) + std::string(20, '\0');
    // The lengths are given explicitly because a string built from the bare literal would end at
    // its first zero byte.
    std::string last = "OggS" + std::string(2, '\0') + std::string("\x88\x58\x01\x00\x00\x00\x00\x00", 8) +
                       std::string(12, '\0');
    AudioClip o;
    ASSERT_TRUE(AudioClip::ReadHeader(ogg + last, o));
    EXPECT_EQ(o.frequency, 44100);
    EXPECT_EQ(o.channels, 1);
    // Samples over rate: 88200 / 44100 gives 2 s.
    EXPECT_NEAR(o.length, 88200.f / 44100.f, 1e-4);

    AudioClip bad;
    EXPECT_FALSE(AudioClip::ReadHeader("not a sound at all, just text", bad));
    EXPECT_EQ(AudioClip::Load("no-such-sound.wav"), nullptr);
}

class AudioSourceTest : public test::EngineFixture {
protected:
    // Makes a clip with a length but no sound data, which is enough for a source that only keeps
    // time.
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
    // Ten more frames make 16 in all, about 0.53 s, just past the end of the 0.5 s clip.
    device.StepFrames(10);
    EXPECT_FALSE(src->IsPlaying());

    src->loop = true;
    src->Play();
    device.StepFrames(18); // 0.6 s: wraps once
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_NEAR(src->GetTime(), 0.1f, 1e-3);
    src->SetPitch(2);
    device.StepFrames(3); // 0.1 s at double speed
    // The 0.1 s already reached plus 0.1 s at double speed: 0.1 + 0.2 = 0.3.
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
    // No frame is stepped after this, so the source must leave the device at once.
    g->SetActive(false);
    EXPECT_EQ(device.Silent().PlayingCount(), 0u) << "a source stops with its object";
}

// The browser's music arrives after the first frame: a source asked for it meanwhile keeps the
// request and starts when the file is there, at the volume it was given; a stop drops the request.
TEST_F(AudioSourceTest, AClipStillArrivingStartsWhenItsFileIsThere) {
    test::ScratchFolder dir("late");
    std::string path = (dir / "late.wav").string();
    // The path is announced before the clip is made, while no file exists there yet.
    Assets::ExpectLater(path);
    std::shared_ptr<const AudioClip> clip = AudioClip::Later("late.wav", path);
    GameObject* g = GameObject::Create("speaker");
    auto* src = g->AddComponent<AudioSource>();
    src->clip = clip;
    src->loop = true;
    src->Play();
    // Set after Play but before the device holds the sound, so the value has to be kept for the
    // later start.
    src->SetVolume(0.4f);
    device.StepFrames(3);
    EXPECT_TRUE(src->IsPlaying()) << "the request counts as playing";
    EXPECT_EQ(device.Silent().PlayingCount(), 0u);
    EXPECT_EQ(src->GetTime(), 0);

    // The temporary stream closes at the end of this statement, so the file is complete before its
    // arrival is announced.
    std::ofstream(path, std::ios::binary) << test::Wav(1.5f);
    Assets::Arrived(path);
    AudioClip::FileArrived(path);
    EXPECT_NEAR(clip->length, 1.5f, 1e-3) << "the header is read on arrival";
    device.StepFrames(3);
    EXPECT_EQ(device.Silent().PlayingCount(), 1u);
    EXPECT_FLOAT_EQ(device.Silent().VolumeOf(1), 0.4f);
    EXPECT_GT(src->GetTime(), 0);
    EXPECT_LT(src->GetTime(), 0.1f + 1e-3f); // from its beginning, on the first frame after arrival

    // Stopped before its file arrives, it never starts.
    src->Stop();
    std::string other = (dir / "other.wav").string();
    Assets::ExpectLater(other);
    src->clip = AudioClip::Later("other.wav", other);
    src->Play();
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());
    std::ofstream(other, std::ios::binary) << test::Wav(1);
    Assets::Arrived(other);
    device.StepFrames(2);
    EXPECT_EQ(device.Silent().PlayingCount(), 0u);
    EXPECT_FALSE(Assets::Arriving(path) || Assets::Arriving(other));
}

TEST_F(AudioSourceTest, MasterVolumeReachesTheOutput) {
    AudioListener::SetVolume(0.3f);
    EXPECT_FLOAT_EQ(device.Silent().MasterVolume(), 0.3f);
    // 4 is above the range and is held at 1.
    AudioListener::SetVolume(4);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
    // The volume is set through a static call, not on an object of this test, so it is left at
    // full for what runs next.
    AudioListener::SetVolume(1);
}

} // namespace
} // namespace sw
