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

void LayerTrunk::Awake() {
    if (!sprite) {
        sprite = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
    }
    if (!animator) {
        animator = Ref<Animator>(gameObject()->GetComponent<Animator>());
    }
    if (Animator* a = animator.Get(); a != nullptr && a->ControllerName() != trunkAnimator) {
        a->SetController(trunkAnimator);
    }
}

void LayerTrunk::SetAnimState(int value) {
    if (Animator* a = animator.Get(); a != nullptr && a->IsInitialized()) {
        a->SetInteger("AnimState", value);
    }
}

void LayerTrunk::StartTransformIn() {
    StopAllRoutines();
    const Tile* t = parentTile.Get();
    gameObject()->SetActive(t != nullptr && StandsOnTrunk(t->type));
    SetAnimState(0);
    if (gameObject()->ActiveSelf()) {
        if (IsActiveAndEnabled()) {
            StartRoutine("WaitIn", WaitIn());
        } else {
            EndTransformIn();
        }
    }
}

void LayerTrunk::EndTransformIn() {
    SetAnimState(1);
}

void LayerTrunk::StartTransformOut() {
    StopAllRoutines();
    SetAnimState(2);
    if (gameObject()->ActiveSelf()) {
        if (IsActiveAndEnabled()) {
            StartRoutine("WaitOut", WaitOut());
        } else {
            EndTransformOut();
        }
    }
}

void LayerTrunk::EndTransformOut() {
    gameObject()->SetActive(false);
}

Routine LayerTrunk::WaitIn() {
    co_await Wait(kTransitionTime);
    EndTransformIn();
}

Routine LayerTrunk::WaitOut() {
    co_await Wait(kTransitionTime);
    EndTransformOut();
}

void LayerTrunk::UpdateColors() {
    if (ColorLogic* colors = ColorLogic::OfHub()) {
        SetLayerColor(sprite.Get(), colors->configColor.trunkColor);
    }
}

} // namespace sw
