/*
 * Keeps a sign pointing from the edge of a panel to a tile until its time runs out. SetTarget
 * stores the tile and the panel, starts the countdown and places the sign at once; LateUpdate then
 * counts down and places it again. Hiding the body while the tile is in view does not reset the
 * time left.
 */
#include "ui/AlertMarker.h"

#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseSimpleEffectsUI.h"
#include "map/Tile.h"
#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/MarkerPlacement.h"

#include <cmath>

namespace sw {

namespace {
constexpr float kPulseTime = 0.3f;
} // namespace

void AlertMarker::SetTarget(Tile* t, RectTransform* panel) {
    tile = Ref<Tile>(t);
    // Lets LateUpdate tell a marker whose tile is gone, which it destroys, from one that was never
    // given a tile, which it leaves alone.
    aimed = t != nullptr;
    notificationPanelRect = Ref<RectTransform>(panel);
    time = Hub()->uiConfig->stayDamageNotification;
    if (BaseSimpleEffectsUI* e = effect.Get()) {
        e->StartEffect(BaseSimpleEffectsUI::EffectUIType::pulse, 1, kPulseTime);
    }
    Place();
}

bool AlertMarker::Visible() const {
    GameObject* b = body.Get();
    return b != nullptr && b->ActiveSelf() && gameObject()->ActiveInHierarchy();
}

void AlertMarker::LateUpdate() {
    if (!tile) {
        if (aimed) {
            gameObject()->Destroy(); // its map is gone
        }
        return;
    }
    // Game time: the marker waits out a pause with the game.
    time -= Hub()->DeltaTime();
    if (time <= 0) {
        gameObject()->Destroy();
        return;
    }
    Place();
}

void AlertMarker::Place() {
    Tile* t = tile.Get();
    Camera* cam = Camera::Main();
    RectTransform* panel = notificationPanelRect.Get();
    RectTransform* rt = rtrans.Get();
    GameObject* b = body.Get();
    if (t == nullptr || cam == nullptr || panel == nullptr || rt == nullptr || b == nullptr) {
        return;
    }
    MarkerPlacement place = MarkerPlacement::Place(t->gameObject()->Position(), *cam, *panel, rt->sizeDelta);
    if (place.inside) {
        if (BaseSimpleEffectsUI* e = effect.Get()) {
            // Only SetTarget starts the pulse, so a sign that is shown again later does not pulse
            // anew.
            e->Stop();
        }
        b->SetActive(false);
        return;
    }
    b->SetActive(true);
    rt->anchoredPosition = place.position;
    if (RectTransform* p = pointer.Get()) {
        Vec2 d{place.target.x - place.position.x, place.target.y - place.position.y};
        // The angle counts from the +x axis in degrees: d = (0, 5) turns the pointer by 90, d =
        // (-5, 0) by 180.
        p->gameObject()->localEulerAngles = {0, 0, std::atan2(d.y, d.x) * 180.f / 3.14159265f};
    }
}

} // namespace sw
