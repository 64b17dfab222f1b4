/*
 * Keeps one edge-of-screen sign in step with a group of dark barracks. SetTarget binds the group
 * and the panel, and Refresh then runs every late update: it flashes on growth, asks
 * MarkerPlacement where the sign belongs, and either hides the body or updates the count and the
 * pointer. Only the body is switched off, so this component keeps running and can bring the sign
 * back.
 */
#include "ui/EnemyMarkerView.h"

#include "core/EnemyMarker.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "foundation/BaseSimpleEffectsUI.h"
#include "map/Tile.h"
#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/MarkerPlacement.h"

#include <cmath>
#include <string>

namespace sw {

namespace {
// A flash on arrival and on growth: two quick dips.
constexpr int32_t kFlashCount = 2;
constexpr float kFlashTime = 0.3f;
} // namespace

void EnemyMarkerView::SetTarget(EnemyMarker* group, RectTransform* panel) {
    marker = Ref<EnemyMarker>(group);
    notificationPanelRect = Ref<RectTransform>(panel);
    // Starting from the present count keeps the first Refresh from taking it for growth and
    // flashing again.
    seenCount = group != nullptr ? group->count : 0;
    Flash();
    Refresh();
}

void EnemyMarkerView::Flash() {
    if (BaseSimpleEffectsUI* e = effect.Get()) {
        e->StartEffect(BaseSimpleEffectsUI::EffectUIType::flash, kFlashCount, kFlashTime);
    }
}

int32_t EnemyMarkerView::ShownCount(int32_t count) {
    return count > 8 ? 9 : count;
}

bool EnemyMarkerView::Visible() const {
    GameObject* b = body.Get();
    return b != nullptr && b->ActiveSelf() && gameObject()->ActiveInHierarchy();
}

void EnemyMarkerView::Hide() {
    if (BaseSimpleEffectsUI* e = effect.Get()) {
        e->Stop();
    }
    if (GameObject* b = body.Get()) {
        b->SetActive(false);
    }
    if (TextLabel* t = countText.Get()) {
        t->text.clear();
    }
}

void EnemyMarkerView::LateUpdate() {
    Refresh();
}

void EnemyMarkerView::Refresh() {
    EnemyMarker* group = marker.Get();
    const Tile* tile = group != nullptr ? group->tile.Get() : nullptr;
    if (tile == nullptr) {
        // A handle that is set but finds no group means the group is gone. A view not yet given a
        // group stays, and a group without a tile leaves the sign unchanged.
        if (group == nullptr && marker) {
            gameObject()->Destroy(); // the level that had the group is gone
        }
        return;
    }
    if (group->count > seenCount) {
        Flash(); // the group grew onto a neighbouring tile
    }
    // Stored before the checks that may hide the sign, so growth seen while it is hidden is used
    // up: Hide stops that flash, and it is not repeated when the sign returns.
    seenCount = group->count;
    LevelHub* hub = Hub();
    Camera* cam = Camera::Main();
    RectTransform* panel = notificationPanelRect.Get();
    RectTransform* rt = rtrans.Get();
    if (!hub->State().IsClassicGame() || cam == nullptr || panel == nullptr || rt == nullptr) {
        Hide();
        return;
    }
    Vec3 at = tile->gameObject()->Position();
    MarkerPlacement place = MarkerPlacement::Place(at, *cam, *panel, rt->sizeDelta);
    rt->anchoredPosition = place.position;
    if (place.inside || group->count == 0) {
        Hide();
        return;
    }
    if (GameObject* b = body.Get(); b != nullptr && !b->ActiveSelf()) {
        b->SetActive(true);
    }
    if (TextLabel* t = countText.Get()) {
        t->text = std::to_string(ShownCount(group->count));
    }
    if (RectTransform* p = pointer.Get()) {
        // The pointer turns from the sign toward where the barracks truly lie.
        Vec2 d{place.target.x - place.position.x, place.target.y - place.position.y};
        // A target straight to the right gives 0 and one straight above gives 90, so the unrotated
        // pointer has to face right.
        float degrees = std::atan2(d.y, d.x) * 180.f / 3.14159265f;
        p->gameObject()->localEulerAngles = {0, 0, degrees};
    }
}

} // namespace sw
