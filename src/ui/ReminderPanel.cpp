/*
 * Blinks arrows over map tiles. UILogic's current panel is switched on and off by TutorialPanel
 * through Show, and Init must run at level start to set the clocks. While a lesson step is
 * current, Update adds time to that lesson's clock, and each time Tick fires the lesson's arrows
 * are placed again through SetArrowPos. Leaving the step turns its arrows off on the next update.
 * PlaceDamage works apart from the clocks, with a new arrow for each call.
 */
#include "ui/ReminderPanel.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "foundation/BaseTransition2D.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <string>

namespace sw {

namespace {

void SetActive(const ObjRef& r, bool active) {
    if (GameObject* g = r.Get()) {
        g->SetActive(active);
    }
}

bool IsActive(const ObjRef& r) {
    GameObject* g = r.Get();
    return g != nullptr && g->ActiveSelf();
}

} // namespace

void ReminderPanel::Init() {
    // A clock runs only during its own lesson, and Tick fires once it exceeds the period. Here 8 -
    // 2 = 6, so just over two seconds of lesson time are needed; later blinks come 8 seconds
    // apart.
    timeProtector = maxTimeProtector - 2;
    timeSeeder = maxTimeSeeder - 2;
    timePurify = maxTimePurify - 2;
    HideArrows();
    // Stays off until a lesson step calls Show(true).
    gameObject()->SetActive(false);
}

void ReminderPanel::Show(bool show) {
    gameObject()->SetActive(show);
}

void ReminderPanel::HideArrows() {
    SetActive(protectorArrow, false);
    Deactivate(seederArrows);
    Deactivate(purifyArrows);
}

void ReminderPanel::Deactivate(const std::vector<ObjRef>& pool) {
    for (const ObjRef& arrow : pool) {
        SetActive(arrow, false);
    }
}

void ReminderPanel::SetArrowPos(GameObject* arr, const Tile& t) {
    // A pool slot or template can yield no object; the placement is then dropped.
    if (arr == nullptr) {
        return;
    }
    if (auto* sprite = arr->GetComponentInChildren<SpriteRenderer>(true)) {
        // Over the tile's own structure, under the tiles in front of it.
        sprite->sortingOrder = t.order + 3;
        // Pool arrows are used again and again, so full alpha is restored at each placement.
        sprite->color.a = 1;
    }
    Vec3 at = t.gameObject()->Position();
    // Only x and y come from the tile; the arrow keeps its own depth.
    arr->SetPosition({at.x, at.y, arr->Position().z});
    // Each placement is one blink: in, then out by itself once in.
    if (auto* transition = arr->GetComponent<BaseTransition2D>()) {
        transition->transitionOutAutoStart = true;
    }
    BaseExtensionsUtilities::TransitionIn(arr, false, true);
}

void ReminderPanel::PlaceDamage(Tile& t) {
    LevelHub* hub = Hub();
    // No damage arrows while the interface is hidden.
    if (hub->State().hideUI) {
        return;
    }
    TileLogic* grid = hub->tileLogic.Get();
    GameObject* arrow =
        Templates::Instantiate(damageArrowPrefab, grid != nullptr ? grid->gameObject() : nullptr);
    SetArrowPos(arrow, t);
}

bool ReminderPanel::Tick(float& clock, float period) {
    clock += Hub()->DeltaTime();
    if (clock > period) {
        // Subtracting keeps the overshoot, so the rhythm does not drift: a clock of 8.05 with a
        // period of 8 fires and goes on from 0.05.
        clock -= period;
        return true;
    }
    return false;
}

Tile* ReminderPanel::ProtectorTile() {
    const TileLogic* grid = Hub()->tileLogic.Get();
    if (grid == nullptr) {
        return nullptr;
    }
    auto named = [grid](const char* what, int index) {
        return grid->GetTileByName(std::string("Tile_") + what + "_" + std::to_string(index));
    };
    // The first wave's spots each lie behind an altar: the one of the barracks that arrived.
    Tile* altar = nullptr;
    // Spot 0 leads to altar 1 and spot 1 to altar 3; spot 0 wins if both hold barracks. With
    // neither, the result is null and no arrow is placed.
    if (Tile* spot = named("DB_FIRST", 0); spot != nullptr && spot->type == TileType::DARK_BARRACKS) {
        altar = named("ALTAR", 1);
    } else if (Tile* other = named("DB_FIRST", 1);
               other != nullptr && other->type == TileType::DARK_BARRACKS) {
        altar = named("ALTAR", 3);
    }
    if (altar == nullptr) {
        return nullptr;
    }
    // Beside the altar on the side of the map's middle: one column left, (x - 1, y), for an
    // altar in the left half; otherwise one row above, (x, y + 1), rows counting up the screen.
    if (altar->posX < grid->SizeX() / 2) {
        // On a map 20 columns wide, an altar at (4, 7) gives (3, 7), and one at (12, 7) gives (12,
        // 8).
        return grid->GetTile(altar->posX - 1, altar->posY);
    }
    return grid->GetTile(altar->posX, altar->posY + 1);
}

void ReminderPanel::PlacePool(const std::vector<ObjRef>& pool, bool purify) {
    const TileLogic* grid = Hub()->tileLogic.Get();
    if (grid == nullptr) {
        return;
    }
    size_t next = 0;
    for (const auto& column : grid->tiles) {
        for (Tile* t : column) {
            if (next >= pool.size()) {
                return;
            }
            // A deposit held by the enemy is passed over and uses up no arrow.
            bool wanted = purify ? t->type == TileType::PURIFY_AVAILABLE && !t->IsEnemyTile()
                                 : t->type == TileType::SEEDER_AVAILABLE;
            if (wanted) {
                SetArrowPos(pool[next++].Get(), *t);
            }
        }
    }
}

void ReminderPanel::RemindClassic() {
    using S = TutorialStepClassic;
    const LevelGameState& s = Hub()->State();
    S step = s.tutorial.stepClassic;
    // The protector reminder belongs to the easy mode alone; the seeder reminder below runs in
    // every classic mode that reaches its steps.
    if (s.gameMode == GameMode::CLASSIC_EASY && (step == S::PROTECTOR_DIALOG || step == S::PROTECTOR)) {
        if (Tick(timeProtector, maxTimeProtector)) {
            if (Tile* t = ProtectorTile()) {
                SetArrowPos(protectorArrow.Get(), *t);
            }
        }
    } else if (IsActive(protectorArrow)) {
        SetActive(protectorArrow, false);
    }
    if (step == S::SEEDER_DIALOG || step == S::SEEDER) {
        if (Tick(timeSeeder, maxTimeSeeder)) {
            PlacePool(seederArrows, false);
        }
    } else {
        Deactivate(seederArrows);
    }
}

void ReminderPanel::RemindDefend() {
    using S = TutorialStepDefend;
    S step = Hub()->State().tutorial.stepDefend;
    if (step == S::PURIFY_DIALOG || step == S::PURIFY) {
        if (Tick(timePurify, maxTimePurify)) {
            PlacePool(purifyArrows, true);
        }
    } else {
        Deactivate(purifyArrows);
    }
}

void ReminderPanel::Update() {
    const LevelGameState& s = Hub()->State();
    if (s.IsClassicGame()) {
        RemindClassic();
    } else if (s.IsDefendGame()) {
        RemindDefend();
    }
}

} // namespace sw
