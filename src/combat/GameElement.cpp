/*
 * Gives units and tiles their aim point, their side and the health and progress bars attached to
 * them. A bar is created when it is first needed and afterwards only shown or hidden. Nothing here
 * watches the fields, so the matching update method must be called after a change to health,
 * alive, progress or hasProgress.
 */
#include "combat/GameElement.h"

#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "core/view/FillBarView.h"
#include "map/Tile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace sw {

Vec3 GameElement::BulletTargetPosition() const {
    if (GameObject* p = bulletTarget.Get()) {
        return p->Position();
    }
    return gameObject()->Position();
}

bool GameElement::IsFriendly() const {
    return gameObject()->CompareTag("Friendly");
}
bool GameElement::IsEnemy() const {
    return gameObject()->CompareTag("Enemy");
}

void GameElement::UpdateHealthBar() {
    // Full health or death hides the bar. With health at 0 or above, this test also keeps
    // maxHealth above 0 for the division below: 30 of 40 fills 0.75.
    if (alive && health < maxHealth) {
        if (!healthBar) {
            const ConfigUI& ui = *Hub()->uiConfig;
            GameObject* g = Templates::Instantiate(ui.prefabHealthFillBar, gameObject());
            FillBarView* bar = g != nullptr ? g->GetComponent<FillBarView>() : nullptr;
            if (bar == nullptr) {
                return;
            }
            // Tiles, heavies and other units each have their own height for the bar.
            float h = !isUnit ? ui.tilesHealthBarOffset
                              : (isHeavy ? ui.heavyHealthBarOffset : ui.unitsHealthBarOffset);
            g->localPosition = {0, h, 0};
            float s = isUnit ? 1.5f : 1.f;
            g->localScale = {s, s, s};
            healthBarObject = ObjRef(g);
            healthBar = Ref<FillBarView>(bar);
        }
        // The side can change with the tile: tint on every update, not only at creation.
        const ConfigUI& ui = *Hub()->uiConfig;
        healthBar->SetBarColor(IsFriendly() ? ui.healthBarColorFriendly : ui.healthBarColorEnemies);
        healthBar->Show(true);
        healthBar->SetPercent(health / maxHealth);
    } else if (healthBar) {
        healthBar->Show(false);
    }
}

void GameElement::UpdateProgressBar() {
    // Units are left out even if hasProgress is set; this bar is for tiles.
    if (alive && hasProgress && !isUnit) {
        const ConfigUI& ui = *Hub()->uiConfig;
        if (!progressBar) {
            GameObject* g = Templates::Instantiate(ui.prefabProgressFillBar, gameObject());
            FillBarView* bar = g != nullptr ? g->GetComponent<FillBarView>() : nullptr;
            if (bar == nullptr) {
                return;
            }
            g->localPosition = {0, ui.progressBarOffset, 0};
            progressBarObject = ObjRef(g);
            progressBar = Ref<FillBarView>(bar);
        }
        FillBarView* bar = progressBar.Get();
        bool friendly = IsFriendly();
        bar->SetBarColor(friendly ? ui.progressBarColorFriendly : ui.progressBarColorEnemies);
        bar->Show(true);
        // The share of the cycle that has passed: 4 s of 10 s is 0.4.
        bar->SetPercent(progress);
        const Tile* tile = standingTile.Get();
        // The pips count the units listed on standingTile; an element without one shows none.
        size_t out = tile != nullptr ? tile->spawned.size() : 0;
        bar->SetSpawnedPips(out, friendly ? ui.progressBarSpawnedColorFriendly
                                          : ui.progressBarSpawnedColorEnemies);
    } else if (progressBar) {
        progressBar->Show(false);
    }
}

} // namespace sw
