/*
 * Drives the sound manager frame by frame on a silent device and checks which effects start, which
 * fade out to make room, and how the effect, music and master volumes move. Tests build elements
 * with Element and Music, hand them to the manager, step the device, and read the outcome from the
 * effect players, the music player or the device. A frame is 1/30 s, so expected volumes follow
 * from the number of frames stepped. A music fade takes its first step inside the call and is
 * therefore one step ahead of that count.
 */
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"
#include "support/WavBytes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Assets.h"
#include "presentation/sound/SoundManager.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace sw {
namespace {

// A manager on the headless device (30 frames per second, silent voices that keep time).
class SoundManagerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        manager = SoundManager::Instance();
        device.Step(); // a frame behind us: requests see a real frame time
    }

    // The clip has a name and a length but no samples, which is enough for timing on the silent
    // device. The returned reference stays valid while more elements are added, because the deque
    // grows at its end without moving what it holds.
    BaseAudioElement& Element(const std::string& name, float length, int priority = 0, int group = 0,
                              float volume = 1) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->length = length;
        BaseAudioElement& e = elements.emplace_back();
        e.name = name;
        e.audioClip = clip;
        e.priority = priority;
        e.group = group;
        e.volume = volume;
        return e;
    }
    BaseAudioElement& Music(const std::string& name, float volume = 1) {
        BaseAudioElement& e = Element(name, 100, 0, 0, volume);
        e.loop = true;
        return e;
    }

    std::vector<BaseEffectAudioSource*> Pool() const {
        std::vector<BaseEffectAudioSource*> pool;
        for (const auto& ref : manager->effectsAudioSources) {
            pool.push_back(ref.Get());
        }
        return pool;
    }
    // The effect player that plays `e`, or nullptr.
    BaseEffectAudioSource* PlayerOf(const BaseAudioElement& e) const {
        // Both conditions matter: a player that has stopped does not count even if it still points
        // at the element. A player that is fading out still counts, since it is still playing.
        for (BaseEffectAudioSource* p : Pool()) {
            if (p->audioElement == &e && p->IsPlaying()) {
                return p;
            }
        }
        return nullptr;
    }
    AudioSource& MusicPlayer() const { return *manager->musicAudioSource; }

    SoundManager* manager = nullptr;
    // The manager is given pointers to these elements and PlayerOf compares addresses, so a
    // container that moves its elements on growth, such as a vector, would break both.
    std::deque<BaseAudioElement> elements; // stable addresses
};

// What sounds before the new effect: priority and group, started one frame apart in this order,
// so the first listed has played longest.
struct LimitCase {
    // Becomes part of the test's name, so it must be unique and hold nothing but letters, digits
    // and underscores.
    const char* name;
    std::vector<std::pair<int, int>> playing; // priority, group
    std::pair<int, int> next;
    bool plays;
    int fadedIndex; // which of `playing` fades out, -1 for none
};

class SoundLimitTest : public SoundManagerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SoundLimitTest, LimitsAreCheckedGroupFirstThenOverall) {
    const LimitCase& c = GetParam();
    std::vector<BaseAudioElement*> started;
    for (size_t i = 0; i < c.playing.size(); ++i) {
        // Ten seconds is far longer than the few frames a case takes, so no effect ends by itself
        // and frees a place.
        BaseAudioElement& e = Element("s" + std::to_string(i), 10, c.playing[i].first, c.playing[i].second);
        ASSERT_TRUE(manager->PlaySound(&e));
        started.push_back(&e);
        // Gives the effects different playback positions. Without the step they would all stand at
        // 0 and "played longest" would not tell them apart.
        device.Step();
    }
    BaseAudioElement& next = Element("next", 10, c.next.first, c.next.second);
    EXPECT_EQ(manager->PlaySound(&next), c.plays);
    EXPECT_EQ(PlayerOf(next) != nullptr, c.plays);
    for (size_t i = 0; i < started.size(); ++i) {
        BaseEffectAudioSource* p = PlayerOf(*started[i]);
        ASSERT_NE(p, nullptr) << "a displaced effect still sounds while it fades";
        // Exactly the listed effect may be fading; with -1 no index matches, so none may be.
        EXPECT_EQ(p->fadingOut, static_cast<int>(i) == c.fadedIndex) << "effect " << i;
    }
}

// The cases show a limit of two per group and five overall. A full group gives up its lowest
// priority, and the longest playing among equals, if the new effect's priority is at least as
// high. Otherwise the overall limit decides: with four or fewer sounding it starts beside them,
// and with five the lowest overall must yield or the new one is dropped. In
// GroupFullLowerPriorityFallsToTheOverallLimit, priority 1 cannot displace the two 2s of its
// group, but it displaces index 1, the older of the 0s elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundLimitTest,
    ::testing::Values(
        LimitCase{"GroupFullSamePriority", {{0, 1}, {0, 1}}, {0, 1}, true, 0},
        LimitCase{"GroupFullFadesTheLowestNotTheOldest", {{1, 1}, {0, 1}}, {1, 1}, true, 1},
        LimitCase{"GroupFullLowerPriorityStillPlaysUnderFive", {{1, 1}, {1, 1}}, {0, 1}, true, -1},
        LimitCase{"OverallFullEqualPriority", {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, {0, 6}, true, 0},
        LimitCase{
            "OverallFullFadesLongestOfLowest", {{1, 1}, {0, 2}, {1, 3}, {0, 4}, {1, 5}}, {0, 6}, true, 1},
        LimitCase{
            "OverallFullLowerThanAllIsDropped", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {0, 6}, false, -1},
        LimitCase{
            "GroupAndOverallFullOneFadeMakesRoom", {{0, 1}, {0, 2}, {0, 1}, {0, 3}, {0, 4}}, {0, 1}, true, 0},
        LimitCase{"GroupFullLowerPriorityFallsToTheOverallLimit",
                  {{2, 1}, {0, 2}, {2, 1}, {0, 3}, {0, 4}},
                  {1, 1},
                  true,
                  1},
        LimitCase{"GroupFullLowerPriorityAndNoRoomOverall",
                  {{2, 1}, {3, 2}, {2, 1}, {3, 3}, {3, 4}},
                  {1, 1},
                  false,
                  -1}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, ASoundRestartsOnlyAfterItsMinTimeBetweenInRealTime) {
    BaseAudioElement& click = Element("click", 0.1f);
    EXPECT_TRUE(manager->PlaySound(&click)) << "a sound that never played starts at once";
    Engine::Get().GetTime().timeScale = 0; // paused: real time still runs
    device.StepSeconds(0.3f);
    // Refused about 0.3 s after the first start and allowed at about 0.6 s, so the default minimum
    // time lies between the two. The time scale is 0 throughout, so a wait counted in game time
    // would never end.
    EXPECT_FALSE(manager->PlaySound(&click));
    device.StepSeconds(0.3f);
    EXPECT_TRUE(manager->PlaySound(&click));
    // The refused request is not counted as a start.
    EXPECT_EQ(manager->EffectsStarted(), 2);

    // A last start in the future means the clock started over: the sound may play.
    click.playedLast = 1e6f;
    EXPECT_TRUE(manager->PlaySound(&click));

    // An element at volume 0, one without a clip and a null pointer are all refused with false
    // instead of failing.
    BaseAudioElement& silent = Element("silent", 1, 0, 0, 0);
    BaseAudioElement noClip;
    EXPECT_FALSE(manager->PlaySound(&silent));
    EXPECT_FALSE(manager->PlaySound(&noClip));
    EXPECT_FALSE(manager->PlaySound(nullptr));
}

TEST_F(SoundManagerTest, ADisplacedEffectFadesLinearlyOverHalfASecondOfRealTime) {
    manager->SetSoundVolume(0.8f);
    BaseAudioElement& a = Element("a", 10, 0, 1, 0.5f);
    BaseAudioElement& b = Element("b", 10, 0, 1);
    BaseAudioElement& c = Element("c", 10, 0, 1);
    manager->PlaySound(&a);
    // Makes a one frame older than b, so that c, the third of group 1, displaces a and not b.
    device.Step();
    manager->PlaySound(&b);
    manager->PlaySound(&c);
    // Keeps hold of the player itself, because PlayerOf(a) gives nullptr once the fade has stopped
    // it.
    BaseEffectAudioSource* fading = PlayerOf(a);
    ASSERT_NE(fading, nullptr);
    ASSERT_TRUE(fading->fadingOut);
    Engine::Get().GetTime().timeScale = 0;
    std::vector<float> curve;
    for (int frame = 0; frame < 15; ++frame) {
        device.Step();
        curve.push_back(fading->audioSource->Volume());
    }
    // 0.8 × 0.5 × (1 − t / 0.5) at t = 1/30 … 0.5 s.
    EXPECT_NEAR(curve[0], 0.4f * (1 - 1.f / 15), 1e-4);
    // Seven frames are 7/30 s, which leaves 8/15 of 0.4, about 0.213. The fifteenth frame reaches
    // 0.5 s and ends the fade.
    EXPECT_NEAR(curve[6], 0.4f * (1 - 7.f / 15), 1e-4);
    for (size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LT(curve[i], curve[i - 1]);
    }
    EXPECT_FALSE(fading->IsPlaying()) << "stopped when the fade reached 0";
    EXPECT_FALSE(fading->fadingOut);
    EXPECT_NE(PlayerOf(b), nullptr);
}

// Follows the pool from two players to three. The elements are in different groups, so no group
// limit interferes and just the number of busy players decides whether one is added.
TEST_F(SoundManagerTest, ThePoolGrowsByOneWhenAllAreBusyAndIsOrderedByPlaybackPosition) {
    BaseAudioElement& longA = Element("longA", 10);
    BaseAudioElement& shortB = Element("shortB", 0.2f, 0, 1);
    BaseAudioElement& longC = Element("longC", 10, 0, 2);
    BaseAudioElement& d = Element("d", 10, 0, 3);
    manager->PlaySound(&longA);
    manager->PlaySound(&shortB);
    ASSERT_EQ(Pool().size(), 2u);
    for (BaseEffectAudioSource* p : Pool()) {
        EXPECT_EQ(p->gameObject()->name, "EffectAudioSource");
        EXPECT_EQ(p->gameObject()->Parent(), manager->gameObject());
    }
    // Ties keep the pool's order.
    EXPECT_EQ(manager->GetOrderedAudioSources(), Pool());
    device.StepSeconds(0.3f); // shortB ends; its player is free again
    manager->PlaySound(&longC);
    ASSERT_EQ(Pool().size(), 2u) << "the free player is taken before a new one is made";
    EXPECT_EQ(PlayerOf(longC), Pool()[1]);
    // Puts longC one frame ahead of d, so that the order checked below does not rest on a tie.
    device.Step();
    manager->PlaySound(&d);
    ASSERT_EQ(Pool().size(), 3u);
    // longA is furthest into its clip, then longC (the second player), then d.
    std::vector<BaseEffectAudioSource*> ordered = manager->GetOrderedAudioSources();
    EXPECT_EQ(ordered, (std::vector<BaseEffectAudioSource*>{Pool()[0], Pool()[1], Pool()[2]}));
    device.StepSeconds(0.1f);
    manager->StopSound(&longA);
    device.Step();
    ordered = manager->GetOrderedAudioSources();
    // After the stop longC and d are both past 0, so the first player drops from the front of the
    // order to its end while keeping its index in the pool.
    EXPECT_EQ(ordered.back(), Pool()[0]) << "a stopped player is at position 0";
    EXPECT_EQ(manager->GetGroupAudioSources(2), (std::vector<BaseEffectAudioSource*>{Pool()[1]}));
    manager->StopAllSounds();
    EXPECT_FALSE(manager->IsPlayingSound(&longC));
    EXPECT_EQ(Pool().size(), 3u) << "players are never removed";
}

TEST_F(SoundManagerTest, MusicFadesInAndARepeatChangesNothing) {
    BaseAudioElement& a = Music("a", 0.5f);
    manager->PlayMusic(&a, false);
    EXPECT_TRUE(MusicPlayer().IsPlaying());
    // A full fade takes 0.2 s, so the share of the track's volume grows by 5/30 a frame. One step
    // gives 0.5 × 1/6, about 0.083; three give 0.25 and six the full 0.5.
    EXPECT_NEAR(MusicPlayer().Volume(), 0.5f * 5 / 30, 1e-4) << "the first step runs at once";
    device.StepFrames(2); // 0.1 s with the first step
    EXPECT_NEAR(MusicPlayer().Volume(), 0.25f, 1e-4);
    device.StepFrames(4);
    EXPECT_NEAR(MusicPlayer().Volume(), 0.5f, 1e-4);
    device.StepSeconds(1);
    float time = MusicPlayer().GetTime();
    // Neither form may touch a track that is already playing: a restart would set the time back,
    // and a new fade would lower the volume.
    manager->PlayMusic(&a, false);
    manager->PlayMusic(&a, true);
    EXPECT_FALSE(manager->IsRoutineRunning("ChangeMusic"));
    EXPECT_FLOAT_EQ(MusicPlayer().GetTime(), time) << "not restarted";
    EXPECT_NEAR(MusicPlayer().Volume(), 0.5f, 1e-4);
}

TEST_F(SoundManagerTest, AChangeFadesOutThenInAndTheImmediateOneSwitchesAtOnce) {
    BaseAudioElement& a = Music("a");
    BaseAudioElement& b = Music("b");
    BaseAudioElement& c = Music("c", 0.6f);
    manager->PlayMusic(&a, true);
    EXPECT_EQ(MusicPlayer().clip, a.audioClip);
    EXPECT_FLOAT_EQ(MusicPlayer().Volume(), 1);
    manager->PlayMusic(&b, false);
    EXPECT_TRUE(manager->IsRoutineRunning("ChangeMusic"));
    device.StepFrames(3); // 0.1 s into the fade-out
    EXPECT_EQ(MusicPlayer().clip, a.audioClip);
    // The step taken in the call and three frames make four steps of 1/6, which leaves 1/3. Six
    // steps empty the old track, so the four frames that follow reach the switch to b.
    EXPECT_NEAR(MusicPlayer().Volume(), 1 - 4 * 5 / 30.f, 1e-4);
    device.StepFrames(4);
    EXPECT_EQ(MusicPlayer().clip, b.audioClip) << "the new track starts after 0.2 s";
    device.StepFrames(6);
    EXPECT_FLOAT_EQ(MusicPlayer().Volume(), 1);
    EXPECT_FALSE(manager->IsRoutineRunning("ChangeMusic"));

    manager->PlayMusic(&c, true);
    // No frame is stepped between the request and these checks: clip and volume have to be right
    // when the call returns.
    EXPECT_EQ(MusicPlayer().clip, c.audioClip);
    EXPECT_FLOAT_EQ(MusicPlayer().Volume(), 0.6f);
    EXPECT_EQ(manager->musicAudioElement, &c);

    manager->StopMusic(false);
    // Longer than the 0.2 s fade-out. The player then stops and the manager forgets its element.
    device.StepSeconds(0.3f);
    EXPECT_FALSE(MusicPlayer().IsPlaying());
    EXPECT_EQ(manager->musicAudioElement, nullptr);
}

TEST_F(SoundManagerTest, ARequestForTheOldTrackDuringAChangeIsHonoured) {
    BaseAudioElement& a = Music("a");
    BaseAudioElement& b = Music("b");
    manager->PlayMusic(&a, true);
    manager->PlayMusic(&b, false);
    device.StepFrames(2); // the player still holds a, fading out
    // At this moment the player's clip is a although b is the track asked for. Comparing the
    // request with the clip alone would take it for a repeat, and the change to b would go on.
    manager->PlayMusic(&a, false);
    // Enough for a whole fade-out and fade-in, 0.2 s each.
    device.StepSeconds(1);
    EXPECT_EQ(MusicPlayer().clip, a.audioClip);
    EXPECT_TRUE(MusicPlayer().IsPlaying());
    EXPECT_FLOAT_EQ(MusicPlayer().Volume(), 1);
    EXPECT_EQ(manager->musicAudioElement, &a);
}

// In the browser the music arrives after the first frame. The track asked for last is the one that
// plays once its file is there; an earlier request still waiting never sounds.
TEST_F(SoundManagerTest, MusicAskedForBeforeItArrivesPlaysWhenItDoes) {
    test::ScratchFolder dir("late-music");
    std::string pathA = (dir / "a.wav").string();
    std::string pathB = (dir / "b.wav").string();
    // Both paths are announced as still to come before the clips that refer to them are made.
    Assets::ExpectLater(pathA);
    Assets::ExpectLater(pathB);
    BaseAudioElement& a = Music("a", 0.5f);
    a.audioClip = AudioClip::Later("a.wav", pathA);
    BaseAudioElement& b = Music("b", 0.8f);
    b.audioClip = AudioClip::Later("b.wav", pathB);
    manager->PlayMusic(&a, false);
    device.StepSeconds(1);
    EXPECT_TRUE(MusicPlayer().IsPlaying());
    EXPECT_NEAR(MusicPlayer().Volume(), 0.5f, 1e-4) << "its fade-in ran meanwhile";
    manager->PlayMusic(&b, false);
    device.StepSeconds(1);
    EXPECT_EQ(MusicPlayer().clip, b.audioClip);
    // The music player reports that it is playing while the device has no voice for it, so the
    // device's count is what tells whether anything sounds.
    EXPECT_EQ(device.Silent().PlayingCount(), 0u);

    // The order matters: the file is written first, and the temporary stream closes it at the end
    // of its statement, so the contents are complete before the assets and then the clips are
    // told.
    auto arrive = [](const std::string& path) {
        std::ofstream(path, std::ios::binary) << test::Wav(2);
        Assets::Arrived(path);
        AudioClip::FileArrived(path);
    };
    arrive(pathA);
    device.StepFrames(2);
    EXPECT_EQ(device.Silent().PlayingCount(), 0u) << "the track no longer asked for stays silent";
    arrive(pathB);
    device.StepFrames(2);
    // One voice, not two: the file for a has arrived as well, but its request was replaced by the
    // one for b.
    EXPECT_EQ(device.Silent().PlayingCount(), 1u);
    EXPECT_TRUE(MusicPlayer().IsPlaying());
    EXPECT_NEAR(MusicPlayer().Volume(), 0.8f, 1e-4);
    manager->PlayMusic(&b, false);
    EXPECT_FALSE(manager->IsRoutineRunning("FadeInMusic")) << "already playing: not restarted";
}

// A fade-out scales the volume the player has when the change is asked for. If it started from 1
// instead, the quiet track would jump up before falling.
TEST_F(SoundManagerTest, TheOldTrackFadesFromItsOwnVolume) {
    BaseAudioElement& quiet = Music("quiet", 0.4f);
    BaseAudioElement& loud = Music("loud", 1);
    manager->PlayMusic(&quiet, true);
    manager->PlayMusic(&loud, false);
    std::vector<float> fade{MusicPlayer().Volume()};
    while (MusicPlayer().clip == quiet.audioClip) {
        device.Step();
        fade.push_back(MusicPlayer().Volume());
    }
    // One step of 1/6 off 0.4 leaves about 0.333.
    EXPECT_NEAR(fade[0], 0.4f * (1 - 5 / 30.f), 1e-4);
    // The last entry was read after the clip had changed and belongs to the loud track, so the
    // comparison stops before it.
    for (size_t i = 1; i + 1 < fade.size(); ++i) {
        EXPECT_LE(fade[i], fade[i - 1]) << "never louder than the quiet track while it fades";
    }
    // A change that interrupts a fade-in fades out from where the volume stands, without a jump.
    device.StepFrames(2);
    float standing = MusicPlayer().Volume();
    // At 1/6 a frame the loud track is at about 0.33 or more by now but not yet full, so the next
    // change does interrupt its fade-in.
    ASSERT_GT(standing, 0.3f);
    manager->PlayMusic(&quiet, false);
    while (MusicPlayer().clip == loud.audioClip && MusicPlayer().IsPlaying()) {
        // Holds on the first pass too, before any frame is stepped, because the fade-out's first
        // step is taken in the call.
        EXPECT_LT(MusicPlayer().Volume(), standing);
        standing = MusicPlayer().Volume();
        device.Step();
    }
    device.StepSeconds(0.5f);
    EXPECT_EQ(MusicPlayer().clip, quiet.audioClip);
    EXPECT_FLOAT_EQ(MusicPlayer().Volume(), 0.4f);
}

TEST_F(SoundManagerTest, TheGlobalVolumeRisesFromSilenceOverOneSecondAndFollowsTheSwitch) {
    // SetUp has already stepped a frame, so its manager's volume has begun to rise. The engine is
    // reset and a new manager fetched to see the rise from 0; the old pointer must not be used
    // after the reset.
    Engine::Get().Reset();
    Engine::Get().SetDevice(&device);
    manager = SoundManager::Instance();
    EXPECT_FLOAT_EQ(manager->realMasterVolume, 0);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0) << "silent before the first frame";
    device.StepFrames(15);
    // The master volume moves by 1/30 a frame: 15 frames give 0.5, and the 20 after them would
    // pass 1 but stop there.
    EXPECT_NEAR(manager->realMasterVolume, 0.5f, 1e-4);
    EXPECT_NEAR(device.Silent().MasterVolume(), 0.5f, 1e-4);
    device.StepFrames(20);
    EXPECT_FLOAT_EQ(manager->realMasterVolume, 1);
    manager->EnableMaster(false, false);
    EXPECT_FALSE(manager->IsMasterEnabled());
    device.StepFrames(6);
    // Switching off without the immediate flag falls at the same rate: 6 frames take 0.2 off 1.
    EXPECT_NEAR(AudioListener::Volume(), 0.8f, 1e-4);
    manager->EnableMaster(false, true);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0);
    manager->masterVolume = 0.7f;
    manager->EnableMaster(true, true);
    // Switching on goes to masterVolume, which need not be 1.
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.7f);
}

// No frame is stepped in this test, so each new volume has to reach the live players inside the
// setter. A player's volume is the element's own times the clamped setting: after 3 is clamped to
// 1, the effect is back at 0.5 × 1.
TEST_F(SoundManagerTest, MutingSilencesLivePlayersAtOnceAndVolumesAreClamped) {
    BaseAudioElement& a = Element("a", 10, 0, 0, 0.5f);
    BaseAudioElement& m = Music("m", 0.8f);
    manager->PlaySound(&a);
    manager->PlayMusic(&m, true);
    manager->SetSoundVolume(0);
    manager->SetMusicVolume(0);
    EXPECT_FLOAT_EQ(PlayerOf(a)->audioSource->Volume(), 0);
    EXPECT_FLOAT_EQ(MusicPlayer().Volume(), 0);
    EXPECT_TRUE(MusicPlayer().IsPlaying()) << "muted music goes on, unheard";
    manager->SetSoundVolume(3);
    manager->SetMusicVolume(-1);
    EXPECT_FLOAT_EQ(manager->GetSoundVolume(), 1);
    EXPECT_FLOAT_EQ(manager->GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(PlayerOf(a)->audioSource->Volume(), 0.5f);
    manager->SetMusicVolume(1);
    EXPECT_FLOAT_EQ(MusicPlayer().Volume(), 0.8f);
}

TEST_F(SoundManagerTest, OneManagerForTheRun) {
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->name, "SoundManager");
    EXPECT_NE(manager->gameObject()->GetComponent<AudioSource>(), nullptr);
    GameObject* second = GameObject::Create("Another");
    second->AddComponent<SoundManager>();
    // The extra manager goes by the end of this frame together with its whole game object, not
    // just the component, and Instance still gives the first.
    device.Step();
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_EQ(Engine::Get().Find("Another"), nullptr);
}

} // namespace
} // namespace sw
