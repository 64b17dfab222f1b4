/*
 * Reports the sound manager's count of started effects and the name of its music. With no manager
 * the "sounds" key is left out; with no music its "music" is null.
 */
#include "SimSoundSummary.h"

#include "presentation/sound/SoundManager.h"

#include <nlohmann/json.hpp>

namespace sw {

void SimSoundSummary::Add(nlohmann::ordered_json& summary) {
    SoundManager* manager = SoundManager::Instance();
    if (manager == nullptr) {
        return;
    }
    const BaseAudioElement* music = manager->musicAudioElement;
    summary["sounds"] = {
        {"effectsStarted", manager->EffectsStarted()},
        {"music", music != nullptr ? nlohmann::ordered_json(music->name) : nlohmann::ordered_json()}};
}

} // namespace sw
