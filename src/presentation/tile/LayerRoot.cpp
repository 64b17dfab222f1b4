/*
 * Grows and withers the root pieces between tiles in facing pairs. A change starts on one tile's
 * piece, which passes it once to the facing piece of the neighbour, and each then waits for its
 * own end. `connected` is true from the moment a piece starts in until its way out has ended, so a
 * piece that is still leaving can be told from one that is gone. Whether a piece belongs is worked
 * out afresh from the tiles at the start and at the end of growing.
 */
#include "presentation/tile/LayerRoot.h"

#include "core/LevelHub.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/draw/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/ColorLogic.h"
#include "presentation/tile/LayerSprite.h"
#include "presentation/tile/TilePresenter.h"

namespace sw {

namespace {

// Seconds a piece takes to grow in or to wither.
constexpr float kTransitionTime = 1.f;

// The structures a centre knot stands under.
bool HasCenterKnot(TileType t) {
    switch (t) {
    case TileType::SEEDER:
    case TileType::WATER_EXTRACTOR:
    case TileType::NUTRIENT_EXTRACTOR:
    case TileType::PROTECTOR:
    case TileType::BARRACKS:
    case TileType::SAGE:
    case TileType::PURIFY:
        return true;
    default:
        return false;
    }
}

// A null tile counts as outside the network, so a side piece without a neighbour never qualifies.
bool InNetwork(const Tile* t) {
    return t != nullptr && t->gameObject()->CompareTag("Friendly") && t->type != TileType::ALTAR;
}

} // namespace

LayerRoot::LayerRoot() : AnimatedLayer(kTransitionTime) {}

Tile* LayerRoot::GetConnectedTile() {
    if (side == RootSide::CENTER) {
        return nullptr;
    }
    // Only a found tile is remembered: an empty handle leads to a new search on the next call.
    if (Tile* cached = connectedTile.Get()) {
        return cached;
    }
    const Tile* own = parentTile.Get();
    LevelHub* hub = LevelHub::Instance();
    TileLogic* grid = hub != nullptr ? hub->tileLogic.Get() : nullptr;
    if (own == nullptr || grid == nullptr) {
        return nullptr;
    }
    int x = own->posX, y = own->posY;
    // From a tile at (3, 4), LEFT gives (2, 4) and TOP gives (3, 5): y grows upwards.
    switch (side) {
    case RootSide::LEFT:
        --x;
        break;
    case RootSide::RIGHT:
        ++x;
        break;
    case RootSide::TOP:
        ++y;
        break;
    case RootSide::BOTTOM:
        --y;
        break;
    default:
        break;
    }
    Tile* t = grid->GetTile(x, y);
    connectedTile = Ref<Tile>(t);
    return t;
}

LayerRoot* LayerRoot::GetConnectedRoot() {
    if (side == RootSide::CENTER) {
        return nullptr;
    }
    if (LayerRoot* cached = connectedRoot.Get()) {
        return cached;
    }
    Tile* near = GetConnectedTile();
    auto* view = near != nullptr ? near->gameObject()->GetComponent<TilePresenter>() : nullptr;
    // A RIGHT piece meets the neighbour's LEFT piece.
    LayerRoot* facing = view != nullptr ? view->RootOn(OppositeSide(side)) : nullptr;
    connectedRoot = Ref<LayerRoot>(facing);
    return facing;
}

bool LayerRoot::QualifiesNow() {
    const Tile* own = parentTile.Get();
    if (own == nullptr) {
        return false;
    }
    if (side == RootSide::CENTER) {
        return HasCenterKnot(own->type) && InNetwork(own);
    }
    return InNetwork(own) && InNetwork(GetConnectedTile());
}

void LayerRoot::StartTransformIn(bool propagate) {
    StopAllRoutines();
    bool qualifies = QualifiesNow();
    // A piece still on its way out (its tile changed again within the second) comes back only if
    // it still belongs; otherwise it leaves as any piece does.
    if (connected && !qualifies) {
        StartTransformOut(propagate);
        return;
    }
    connected = connected || qualifies;
    if (connected) {
        // The object must be on before FinishTransform below, which does nothing for one that is
        // off.
        gameObject()->SetActive(true);
        SetAnimState(propagate ? 1 : 0);
    } else {
        gameObject()->SetActive(false);
    }
    if (propagate) {
        // Passing false keeps the facing piece from calling back, which would never end. It is
        // told even when this piece stays hidden, and decides by its own check.
        if (LayerRoot* facing = GetConnectedRoot()) {
            facing->StartTransformIn(false);
        }
    }
    FinishTransform(true);
}

void LayerRoot::EndTransformIn() {
    if (!connected) {
        return;
    }
    // Either tile may have changed during the wait. A piece that no longer belongs is hidden at
    // once, without a withering state.
    if (!QualifiesNow()) {
        EndTransformOut();
        return;
    }
    SetAnimState(2);
}

void LayerRoot::StartTransformOut(bool propagate) {
    StopAllRoutines();
    // `connected` stays true here and is cleared only in EndTransformOut; StartTransformIn relies
    // on that to notice a piece on its way out. A piece that is not connected passes nothing on,
    // and its end does nothing.
    if (connected) {
        SetAnimState(propagate ? 3 : 4);
        if (propagate) {
            if (LayerRoot* facing = GetConnectedRoot()) {
                facing->StartTransformOut(false);
            }
        }
    }
    FinishTransform(false);
}

void LayerRoot::EndTransformOut() {
    if (connected) {
        connected = false;
        gameObject()->SetActive(false);
    }
}

void LayerRoot::UpdateColors() {
    if (ColorLogic* colors = ColorLogic::OfHub()) {
        SetLayerColor(sprite.Get(), colors->configColor.rootColor);
    }
}

} // namespace sw
