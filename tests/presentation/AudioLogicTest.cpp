/*
 * Checks that a level's audio logic plays the right music and sounds, and that its two switches
 * work and are saved. Requests go from AudioLogic to the SoundManager, which holds the music
 * source, the sound volume and the count of effects started. What steers them lives in the hub:
 * its state gives the game mode and its save the mute flags. Expected sounds are compared as
 * pointers into the fixture's own configuration, so the logic is pointed at that same object.
 */
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/system/Assets.h"
#include "platform/system/Prefs.h"
#include "presentation/AudioLogic.h"
#include "presentation/sound/ConfigAudio.h"
#include "presentation/sound/SoundManager.h"

#include <filesystem>

namespace sw {
namespace {

// The audio logic of a level with the game's own audio configuration.
class AudioLogicTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        scratch.emplace("audio-logic");
        dataFolder = scratch->Path();
        // The folder is changed and Prefs reloaded before the level objects exist, so the settings
        // they start with come from the scratch folder.
        Application::SetDataFolder(dataFolder.string());
        Prefs::Reload();
        config = ConfigAudio::Load(Assets::Root());
        hub = GameObject::Create("LevelHub")->AddComponent<LevelHub>();
        // An inactive parent keeps LevelLogic inactive too, while the hub still gets its
        // reference.
        GameObject* dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        hub->levelLogic =
            Ref<LevelLogic>(GameObject::Create("LevelLogic", dormant)->AddComponent<LevelLogic>());
        audio = GameObject::Create("AudioLogic")->AddComponent<AudioLogic>();
        audio->audioConfig = &config;
        hub->audioLogic = Ref<AudioLogic>(audio);
        device.StepSeconds(1);
    }
    void TearDown() override {
        test::EngineFixture::TearDown();
        scratch.reset();
    }
    SoundManager& Manager() { return *SoundManager::Instance(); }

    std::filesystem::path dataFolder;
    std::optional<test::ScratchFolder> scratch;
    ConfigAudio config;
    LevelHub* hub = nullptr;
    AudioLogic* audio = nullptr;
};

TEST_F(AudioLogicTest, TheMusicFollowsTheModesFamily) {
    // The family decides, not the difficulty: CLASSIC_EASY and CLASSIC_HARD share the first
    // background, while DEFEND_NORMAL and ATTACK_NORMAL differ.
    const std::pair<GameMode, const BaseAudioElement*> cases[] = {
        {GameMode::CLASSIC_EASY, &config.background1},  {GameMode::CLASSIC_HARD, &config.background1},
        {GameMode::DEFEND_NORMAL, &config.background2}, {GameMode::EXPLORATION_HARD, &config.background2},
        {GameMode::ATTACK_NORMAL, &config.background3}, {GameMode::CHALLENGE_6, &config.background3},
    };
    for (const auto& [mode, music] : cases) {
        hub->State().gameMode = mode;
        // PlayMusic() picks by the mode held at the time of the call, so the mode is set first.
        audio->PlayMusic();
        device.StepSeconds(0.5f);
        EXPECT_EQ(Manager().musicAudioElement, music) << GameModeName(mode);
        EXPECT_EQ(Manager().musicAudioSource->clip, music->audioClip) << GameModeName(mode);
        EXPECT_TRUE(Manager().musicAudioSource->IsPlaying());
        EXPECT_TRUE(Manager().musicAudioSource->loop);
    }
}

TEST_F(AudioLogicTest, EveryNamedSoundReachesTheManager) {
    for (const char* name :
         {"alert", "blast", "build", "click", "destroy", "expand", "shoot", "spawnBarracks", "unlock", "eat",
          "win", "lose", "achievement1", "achievement2", "achievement3", "unlockLevel"}) {
        // Stopping everything first means IsPlayingSound() cannot answer for an earlier pass. The
        // counter is a running total, so it is compared with its value just before.
        Manager().StopAllSounds();
        int before = Manager().EffectsStarted();
        audio->PlaySound(name);
        EXPECT_EQ(Manager().EffectsStarted(), before + 1) << name;
        EXPECT_TRUE(Manager().IsPlayingSound(config.Element(name))) << name;
    }
    audio->PlaySound("no such sound");
    // The history keeps the name asked for, even one the configuration does not know.
    EXPECT_EQ(audio->Played().back(), "no such sound");
}

TEST_F(AudioLogicTest, TheSoundAndMusicSwitchesApplyAndAreSaved) {
    hub->State().gameMode = GameMode::DEFEND_NORMAL;
    audio->ApplySettings();
    audio->PlayMusic();
    audio->PlaySound("spawnBarracks");
    device.StepSeconds(0.5f);

    audio->ToggleSounds();
    EXPECT_TRUE(hub->Save().muteSounds);
    EXPECT_FLOAT_EQ(Manager().GetSoundVolume(), 0);
    EXPECT_FALSE(Manager().IsPlayingSound(&config.click)) << "switching sound off plays no click";
    // hub->Save() is the copy in memory, GetSettingsData() the saved one; both must change with
    // the switch.
    EXPECT_TRUE(SaveData::GetSettingsData().muteSounds) << "saved at once";
    device.StepSeconds(0.3f);
    audio->ToggleSounds();
    EXPECT_FLOAT_EQ(Manager().GetSoundVolume(), 1);
    EXPECT_TRUE(Manager().IsPlayingSound(&config.click)) << "switching it on clicks";

    audio->ToggleMusic();
    EXPECT_TRUE(hub->Save().muteMusic);
    // Muting sets the volume to 0 and lets the source run on, so the track does not start over.
    EXPECT_FLOAT_EQ(Manager().musicAudioSource->Volume(), 0);
    EXPECT_TRUE(Manager().musicAudioSource->IsPlaying()) << "muted, not stopped";
    audio->ToggleMusic();
    device.StepSeconds(0.5f);
    EXPECT_FALSE(SaveData::GetSettingsData().muteMusic);
    // The volume returns to the element's own level; DEFEND_NORMAL plays background2.
    EXPECT_FLOAT_EQ(Manager().musicAudioSource->Volume(), config.background2.volume);

    // A level started with both switches off is silent from its first frame.
    hub->Save().muteSounds = hub->Save().muteMusic = true;
    // The flags are set directly, without the switches, so ApplySettings() alone has to bring both
    // volumes to 0.
    audio->ApplySettings();
    EXPECT_FLOAT_EQ(Manager().musicAudioSource->Volume(), 0);
    EXPECT_FLOAT_EQ(Manager().GetSoundVolume(), 0);
}

} // namespace
} // namespace sw
