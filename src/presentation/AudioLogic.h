#pragma once

#include "core/GameMode.h"
#include "core/view/SoundCues.h"

#include <string>
#include <vector>

namespace sw {

class ConfigAudio;
class LevelHub;
class SoundManager;
struct BaseAudioElement;

// The level's music and sound effects: names of the audio configuration played through the
// run's sound manager, the music chosen by the mode's family, and the settings' sound and music
// switches.
class AudioLogic : public SoundCues {
public:
    ConfigAudio* audioConfig = nullptr; // set with the scene; without it nothing sounds

    void PlaySound(const std::string& name) override;
    // The level's music by the mode's family, faded over whatever plays now.
    void PlayMusic() override;
    // Effects and music volumes from the settings record's switches.
    void ApplySettings();
    // The sound and music buttons of the option panels: flip the switch, apply it, save the
    // record. Switching sound on clicks (switching it off cannot be heard); the music button
    // always clicks and starts the level's music when switched on.
    void ToggleSounds();
    void ToggleMusic();
    // The level's audio logic behind the hub's sound cues, or nullptr.
    static AudioLogic* Of(const LevelHub* hub);

    // The sounds asked for so far (newest last), for tests and the headless runner.
    const std::vector<std::string>& Played() const { return played; }
    // The run's sound manager, with this configuration's limits.
    SoundManager* Manager();
    const BaseAudioElement* MusicFor(GameType type) const;

protected:
    void Awake() override;

private:
    std::vector<std::string> played;
    const ConfigAudio* limitsApplied = nullptr;
};

} // namespace sw
