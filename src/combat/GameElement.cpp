#include "combat/GameElement.h"

#include "core/LevelHub.h"
#include "map/Tile.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "ui/ConfigUI.h"
#include "ui/ProgressFillBar.h"

namespace sw {

namespace {
// The share of the pip colour shown for a unit slot that is empty.
constexpr float kEmptyPipAlpha = 0.2f;
} // namespace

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
    if (alive && health < maxHealth) {
        if (!healthBar) {
            const ConfigUI& ui = *Hub()->uiConfig;
            GameObject* g = Templates::Instantiate(ui.prefabHealthFillBar, gameObject());
            SlicedFillBar* bar = g != nullptr ? g->GetComponent<SlicedFillBar>() : nullptr;
            if (bar == nullptr) {
                return;
            }
            float h = !isUnit ? ui.tilesHealthBarOffset
                              : (isHeavy ? ui.heavyHealthBarOffset : ui.unitsHealthBarOffset);
            g->localPosition = {0, h, 0};
            float s = isUnit ? 1.5f : 1.f;
            g->localScale = {s, s, s};
            healthBarObject = ObjRef(g);
            healthBar = Ref<SlicedFillBar>(bar);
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
    if (alive && hasProgress && !isUnit) {
        const ConfigUI& ui = *Hub()->uiConfig;
        if (!progressBar) {
            GameObject* g = Templates::Instantiate(ui.prefabProgressFillBar, gameObject());
            ProgressFillBar* bar = g != nullptr ? g->GetComponent<ProgressFillBar>() : nullptr;
            if (bar == nullptr) {
                return;
            }
            g->localPosition = {0, ui.progressBarOffset, 0};
            bar->attachedToTile = standingTile;
            progressBarObject = ObjRef(g);
            progressBar = Ref<ProgressFillBar>(bar);
        }
        ProgressFillBar* bar = progressBar.Get();
        bool friendly = IsFriendly();
        bar->SetBarColor(friendly ? ui.progressBarColorFriendly : ui.progressBarColorEnemies);
        bar->Show(true);
        bar->SetPercent(progress);
        const Tile* tile = standingTile.Get();
        size_t out = tile != nullptr ? tile->spawned.size() : 0;
        Color pip = friendly ? ui.progressBarSpawnedColorFriendly : ui.progressBarSpawnedColorEnemies;
        for (int k = 1; k <= 3; ++k) {
            if (SpriteRenderer* r = bar->Pip(k)) {
                r->color = pip.WithAlpha(out >= static_cast<size_t>(k) ? 1.f : kEmptyPipAlpha);
            }
        }
    } else if (progressBar) {
        progressBar->Show(false);
    }
}

} // namespace sw
