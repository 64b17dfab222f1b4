#include "presentation/BackPlane.h"

#include "core/LevelHub.h"
#include "map/TileLogic.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "presentation/AudioLogic.h"
#include "ui/CanvasLogic.h"

namespace sw {

void BackPlane::Press() {
    LevelHub* hub = Hub();
    CanvasLogic* canvas = hub != nullptr ? hub->GetCanvasLogic() : nullptr;
    GameObject* menu = canvas != nullptr ? canvas->buildMenu.Get() : nullptr;
    if (!interactive || menu == nullptr || !menu->ActiveSelf()) {
        return;
    }
    // Closing the build menu: it goes, and with it the roots path it offered.
    if (hub->tileLogic) {
        hub->tileLogic->highlightedPath.reset();
    }
    menu->SetActive(false);
    if (hub->audioLogic) {
        hub->audioLogic->PlaySound("click");
    }
}

void BackPlane::Cover(Vec2 centre, Vec2 size, float z) {
    GameObject* g = gameObject();
    g->localPosition = {centre.x, centre.y, z};
    g->localScale = {1, 1, 1};
    auto* box = g->GetComponent<BoxCollider2D>();
    if (box == nullptr) {
        box = g->AddComponent<BoxCollider2D>();
    }
    box->size = size;
    box->offset = {};
}

} // namespace sw
