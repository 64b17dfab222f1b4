/*
 * Drives the arrival gauge and decides, from the mode and the arrivals so far, whether it may be
 * up.
 */
#include "ui/SpawnPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/ui/UIImage.h"

namespace sw {

void SpawnPanel::UpdateSpawnTime(float percent) {
    fill = percent;
    if (UIImage* i = spawnTime.Get()) {
        // The gauge is held to 0..1, while `fill` keeps the number as given.
        i->fillAmount = Clamp01(percent);
    }
}

void SpawnPanel::Show(bool show) {
    const LevelGameState& s = Hub()->State();
    bool countsEveryArrival = s.IsClassicGame() || s.IsExplorationGame() || s.IsChallengeGame();
    GameObject* g = gameObject();
    if (!show || hidden || (!countsEveryArrival && s.darkkBarracksSpawned > 0)) {
        // Repeated calls do not start the way out again while it is running.
        if (!BaseExtensionsUtilities::IsOnTransitionOut(g)) {
            BaseExtensionsUtilities::TransitionOut(g);
        }
    } else if (!g->ActiveSelf()) {
        BaseExtensionsUtilities::TransitionIn(g);
    }
}

bool SpawnPanel::IsShown() const {
    GameObject* g = gameObject();
    return g->ActiveSelf() && !BaseExtensionsUtilities::IsOnTransitionOut(g);
}

} // namespace sw
