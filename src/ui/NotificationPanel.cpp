/*
 * Keeps the signs at the screen's edge in step with the level. Signs for enemy groups are pulled:
 * each Update compares the level's list with the signs held here and creates the ones lacking.
 * Alerts are pushed instead, one for each successful RaiseAlert call. Both lists hold handles to
 * objects that can disappear on their own, so dead entries are swept out every Update.
 */
#include "ui/NotificationPanel.h"

#include "core/EnemyMarker.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "ui/AlertMarker.h"
#include "ui/EnemyMarkerView.h"

#include <algorithm>

namespace sw {

void NotificationPanel::Init() {
    // Groups still in the level's state get new signs at the next Update.
    enemyMarkers.clear();
    alertMarkers.clear();
    BaseExtensionsUtilities::RemoveChilds(gameObject(), false);
}

void NotificationPanel::Show(bool show) {
    if (show) {
        BaseExtensionsUtilities::TransitionIn(gameObject());
    } else {
        BaseExtensionsUtilities::TransitionOut(gameObject());
    }
}

void NotificationPanel::Adopt(GameObject* sign) {
    sign->SetParent(gameObject());
    // Undoes any scale that the template or the change of parent left on the sign.
    sign->localScale = {1, 1, 1};
}

void NotificationPanel::AddEnemyMarker(EnemyMarkerView* em) {
    if (em != nullptr) {
        Adopt(em->gameObject());
        enemyMarkers.push_back(Ref<EnemyMarkerView>(em));
    }
}

void NotificationPanel::AddAlertMarker(AlertMarker* am) {
    if (am != nullptr) {
        Adopt(am->gameObject());
        alertMarkers.push_back(Ref<AlertMarker>(am));
    }
}

void NotificationPanel::SetMarkers() {
    // Must come first: the search below dereferences every view without a check.
    BaseExtensionsUtilities::ClearNulls(enemyMarkers);
    for (const Ref<EnemyMarker>& group : Hub()->State().enemyMarkers) {
        EnemyMarker* g = group.Get();
        if (g == nullptr) {
            continue;
        }
        bool shown = std::any_of(enemyMarkers.begin(), enemyMarkers.end(),
                                 [g](const Ref<EnemyMarkerView>& v) { return v->marker.Get() == g; });
        if (shown) {
            continue;
        }
        GameObject* sign = Templates::Instantiate(enemyMarkerPrefab, gameObject());
        auto* view = sign != nullptr ? sign->GetComponent<EnemyMarkerView>() : nullptr;
        // All groups share one template, so a failure here would repeat for the rest; the pass
        // ends and the next Update tries again.
        if (view == nullptr) {
            return;
        }
        AddEnemyMarker(view);
        view->SetTarget(g, rectTransform.Get());
    }
}

// Doesn't look for an earlier alert on the same tile, so repeated calls add further signs. Returns
// null when the template yields no AlertMarker.
AlertMarker* NotificationPanel::RaiseAlert(Tile& tile) {
    GameObject* sign = Templates::Instantiate(alertMarkerPrefab, gameObject());
    auto* alert = sign != nullptr ? sign->GetComponent<AlertMarker>() : nullptr;
    if (alert == nullptr) {
        return nullptr;
    }
    AddAlertMarker(alert);
    alert->SetTarget(&tile, rectTransform.Get());
    return alert;
}

void NotificationPanel::Update() {
    BaseExtensionsUtilities::ClearNulls(alertMarkers);
    SetMarkers();
}

} // namespace sw
