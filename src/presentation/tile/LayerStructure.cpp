/*
 * Shows the building on a tile and plays it in and out. StartTransformIn looks up the tile's type
 * in `looks`, puts on that sprite and controller and starts the growth; StartTransformOut plays
 * the leaving state on whatever is shown. The animator goes from 0, growing, to 1, settled, and to
 * 2 when leaving.
 */
#include "presentation/tile/LayerStructure.h"

#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "platform/draw/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/ColorLogic.h"
#include "presentation/tile/LayerSprite.h"

namespace sw {

namespace {
// Seconds between the start of a change and its end, the same for growing and leaving.
constexpr float kTransitionTime = 1.5f;
} // namespace

LayerStructure::LayerStructure() : AnimatedLayer(kTransitionTime) {}

void LayerStructure::StartTransformIn() {
    // Drops a pending end first: a wait left over from StartTransformOut would otherwise hide the
    // new building partway through its growth.
    StopAllRoutines();
    const Tile* t = parentTile.Get();
    // A missing tile and a type without a look both end up as `end()`, and the object is hidden at
    // once.
    auto it = t != nullptr ? looks.find(t->type) : looks.end();
    if (it == looks.end()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (SpriteRenderer* s = sprite.Get()) {
        s->sprite = it->second.sprite;
    }
    if (Animator* a = animator.Get()) {
        // Every new building starts from its controller's first state, even of the same kind.
        a->SetController(it->second.controller);
    }
    // Set after the controller, so that the state goes to the new one.
    SetAnimState(0);
    FinishTransform(true);
}

void LayerStructure::EndTransformIn() {
    SetAnimState(1);
}

// Does not look at the tile's type, so the old building can still play out after the tile has
// become something else. The object stays on until EndTransformOut.
void LayerStructure::StartTransformOut() {
    StopAllRoutines();
    SetAnimState(2);
    FinishTransform(false);
}

void LayerStructure::EndTransformOut() {
    gameObject()->SetActive(false);
}

void LayerStructure::UpdateColors() {
    const Tile* t = parentTile.Get();
    LevelHub* hub = LevelHub::Instance();
    ColorLogic* colors = ColorLogic::OfHub();
    if (t == nullptr || hub == nullptr || hub->uiConfig == nullptr || colors == nullptr) {
        return;
    }
    const ConfigUI& ui = *hub->uiConfig;
    const ConfigColors& theme = colors->configColor;
    // Points into one of the two palettes, `ui` or `theme`, and is used only within this call.
    // Null means that no case matched.
    const Color* c = nullptr;
    switch (t->type) {
    case TileType::SEEDER:
    case TileType::SAGE:
        c = &ui.seederColor;
        break;
    case TileType::WATER_EXTRACTOR:
        c = &theme.waterExtractorColor;
        break;
    case TileType::NUTRIENT_EXTRACTOR:
        c = &theme.nutrientsExtractorColor;
        break;
    case TileType::PROTECTOR:
        c = &theme.protectorColor;
        break;
    case TileType::BARRACKS:
        c = &theme.barrakcsColor;
        break;
    case TileType::ALTAR:
        c = &theme.altarColor;
        break;
    case TileType::DARK_ALTAR:
        c = &ui.darkAltarColor;
        break;
    case TileType::PURIFY:
        c = &ui.purifyColor;
        break;
    case TileType::DARK_BARRACKS:
        c = &ui.darkBarracksColor;
        break;
    case TileType::DARK_PROTECTOR:
        c = &ui.darkProtectorColor;
        break;
    case TileType::DARK_SAGE:
        c = &ui.darkSageColor;
        break;
    default:
        // Nothing stands here: the colour stays as it was.
        break;
    }
    if (c != nullptr) {
        SetLayerColor(sprite.Get(), *c);
    }
}

} // namespace sw
