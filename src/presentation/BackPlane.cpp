/*
 * Catches presses that land behind the map and, while the build menu is open, closes it with a
 * click. Cover sets up the collider for those presses.
 */
#include "presentation/BackPlane.h"

#include "core/LevelHub.h"
#include "core/view/SoundCues.h"
#include "map/TileLogic.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "ui/UILogic.h"

namespace sw {

void BackPlane::Press() {
    LevelHub* hub = Hub();
    UILogic* ui = UILogic::Current();
    if (!interactive || ui == nullptr || !ui->IsBuildMenuOpen()) {
        return;
    }
    // Closing the build menu: it goes, and with it the roots path it offered.
    ui->HideBuildMenu();
    if (hub->audioLogic) {
        hub->audioLogic->PlaySound("click");
    }
}

void BackPlane::Cover(Vec2 centre, Vec2 size, float z) {
    GameObject* g = gameObject();
    g->localPosition = {centre.x, centre.y, z};
    g->localScale = {1, 1, 1};
    // The collider is added on the first call and resized on later ones, so repeated calls never
    // stack several.
    auto* box = g->GetComponent<BoxCollider2D>();
    if (box == nullptr) {
        box = g->AddComponent<BoxCollider2D>();
    }
    box->size = size;
    box->offset = {};
}

} // namespace sw
