#include "ui/VictoryPanel.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "social/SocialManager.h"

namespace sw {

void VictoryPanel::SaveSocialAchievements() {
    LevelHub* hub = Hub();
    if (hub == nullptr || !hub->socialManager) {
        return;
    }
    if (auto* social = dynamic_cast<SocialManager*>(hub->socialManager.Get())) {
        social->ReportVictory(hub->State().result);
    }
}

} // namespace sw
