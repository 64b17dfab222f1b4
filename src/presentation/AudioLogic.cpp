/*
 * Turns sound names and the level's mode into calls on the shared sound manager. Playing a sound
 * or music goes through Manager(), which first hands the manager this configuration's limits. The
 * two toggles flip a switch in the hub's settings record, push it out through ApplySettings and
 * then save the record.
 */
#include "presentation/AudioLogic.h"

#include "core/GameMode.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"
#include "platform/base/Log.h"
#include "presentation/sound/ConfigAudio.h"
#include "presentation/sound/SoundManager.h"

namespace sw {

void AudioLogic::Awake() {
    // Made here so that the global volume starts rising with the level's first frame.
    SoundManager::Instance();
}

AudioLogic* AudioLogic::Of(const LevelHub* hub) {
    // Also null when the hub's sound cues are some other implementation, so callers must check the
    // result.
    return hub != nullptr ? dynamic_cast<AudioLogic*>(hub->audioLogic.Get()) : nullptr;
}

SoundManager* AudioLogic::Manager() {
    SoundManager* manager = SoundManager::Instance();
    // The limits are copied once per configuration object: the pointer is compared, so values
    // edited later inside the same object are not copied again.
    if (manager != nullptr && audioConfig != nullptr && limitsApplied != audioConfig) {
        manager->maxConcurrentEffects = audioConfig->maxConcurrentEffects;
        manager->maxGroupEffects = audioConfig->maxGroupEffects;
        manager->effectFadeTime = audioConfig->effectFadeTime;
        manager->musicFadeSpeed = audioConfig->musicFadeSpeed;
        limitsApplied = audioConfig;
    }
    return manager;
}

void AudioLogic::PlaySound(const std::string& name) {
    // Keeps the log bounded: at 257 entries the oldest 128 go, leaving 129 before the new name is
    // added. Names are logged even when nothing can sound.
    if (played.size() > 256) {
        played.erase(played.begin(), played.begin() + 128);
    }
    played.push_back(name);
    if (audioConfig == nullptr) {
        return;
    }
    BaseAudioElement* element = audioConfig->Element(name);
    if (element == nullptr) {
        Log::Error("No sound named \"" + name + "\" in the audio configuration");
        return;
    }
    if (SoundManager* manager = Manager()) {
        manager->PlaySound(element);
    }
}

const BaseAudioElement* AudioLogic::MusicFor(GameType type) const {
    if (audioConfig == nullptr) {
        return nullptr;
    }
    switch (type) {
    case GameType::CLASSIC:
        return &audioConfig->background1;
    case GameType::DEFEND:
    case GameType::EXPLORATION:
        return &audioConfig->background2;
    case GameType::ATTACK:
    case GameType::CHALLENGE:
        return &audioConfig->background3;
    }
    // Reached only by a value outside the listed families.
    return nullptr;
}

void AudioLogic::PlayMusic() {
    LevelHub* hub = Hub();
    SoundManager* manager = Manager();
    if (hub == nullptr || manager == nullptr) {
        return;
    }
    manager->PlayMusic(MusicFor(GameTypeOf(hub->State().gameMode)), false);
}

void AudioLogic::ApplySettings() {
    LevelHub* hub = Hub();
    SoundManager* manager = Manager();
    if (hub == nullptr || manager == nullptr) {
        return;
    }
    const SettingsData& save = hub->Save();
    // Muting sets the volume to zero and stops nothing.
    manager->SetSoundVolume(save.muteSounds ? 0.f : 1.f);
    manager->SetMusicVolume(save.muteMusic ? 0.f : 1.f);
}

void AudioLogic::ToggleSounds() {
    LevelHub* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    SettingsData& save = hub->Save();
    save.muteSounds = !save.muteSounds;
    ApplySettings();
    // The volume is already restored here, so the click is heard.
    if (!save.muteSounds) {
        PlaySound("click");
    }
    SaveData::SaveSettingsData(save);
}

void AudioLogic::ToggleMusic() {
    LevelHub* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    PlaySound("click");
    SettingsData& save = hub->Save();
    save.muteMusic = !save.muteMusic;
    ApplySettings();
    if (!save.muteMusic) {
        PlayMusic();
    }
    SaveData::SaveSettingsData(save);
}

} // namespace sw
