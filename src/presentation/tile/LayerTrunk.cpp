/*
 * Shows and hides the stem of a tile through the animation states 0, 1 and 2. Each start method
 * stops the routines still running, sets its state and leaves the finish to FinishTransform; the
 * end methods then settle the stem as standing or hidden.
 */
#include "presentation/tile/LayerTrunk.h"

#include "map/Tile.h"
#include "platform/draw/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/ColorLogic.h"
#include "presentation/tile/LayerSprite.h"

namespace sw {

namespace {

constexpr float kTransitionTime = 1.f;

bool StandsOnTrunk(TileType t) {
    switch (t) {
    case TileType::SEEDER:
    case TileType::WATER_EXTRACTOR:
    case TileType::NUTRIENT_EXTRACTOR:
    case TileType::PROTECTOR:
    case TileType::BARRACKS:
    case TileType::SAGE:
    case TileType::PURIFY:
    case TileType::DARK_BARRACKS:
    case TileType::DARK_PROTECTOR:
    case TileType::DARK_SAGE:
        return true;
    default:
        return false;
    }
}

} // namespace

LayerTrunk::LayerTrunk() : AnimatedLayer(kTransitionTime) {}

void LayerTrunk::Awake() {
    AnimatedLayer::Awake();
    // The tile's template gives the animator this same controller, so it is set again only where
    // the two differ.
    if (Animator* a = animator.Get(); a != nullptr && a->ControllerName() != trunkAnimator) {
        a->SetController(trunkAnimator);
    }
}

void LayerTrunk::StartTransformIn() {
    StopAllRoutines();
    const Tile* t = parentTile.Get();
    // A null tile or a type without a stem hides the object. Activation comes before the state,
    // because the first one also wakes the layer.
    gameObject()->SetActive(t != nullptr && StandsOnTrunk(t->type));
    SetAnimState(0);
    FinishTransform(true);
}

void LayerTrunk::EndTransformIn() {
    SetAnimState(1);
}

void LayerTrunk::StartTransformOut() {
    StopAllRoutines();
    SetAnimState(2);
    FinishTransform(false);
}

void LayerTrunk::EndTransformOut() {
    gameObject()->SetActive(false);
}

void LayerTrunk::UpdateColors() {
    if (ColorLogic* colors = ColorLogic::OfHub()) {
        SetLayerColor(sprite.Get(), colors->configColor.trunkColor);
    }
}

} // namespace sw
