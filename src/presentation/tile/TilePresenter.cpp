/*
 * Hands each change of a tile on to its layers, skipping a layer whose reference is empty. Growth
 * and withering start on the structure, the trunk and the roots together; with `immediate` their
 * end steps follow within the same call, otherwise the layers are left to finish on their own. A
 * change of ground also refreshes the deposit sign, and a burst of particles is picked from the
 * type that has just been built or lost.
 */
#include "presentation/tile/TilePresenter.h"

#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "core/view/EffectCues.h"
#include "map/Tile.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/ColorLogic.h"
#include "presentation/tile/LayerResource.h"
#include "presentation/tile/LayerRoot.h"
#include "presentation/tile/LayerStructure.h"
#include "presentation/tile/LayerTerrain.h"
#include "presentation/tile/LayerTrunk.h"

namespace sw {

namespace {

// The colour of a friendly structure's leaves when it grows or falls; nullptr for the dark side's
// and for tiles without a building worth a burst.
const Color* TreeColorOf(TileType t, const ConfigUI& ui, const ConfigColors& theme) {
    // The result points into `ui` or `theme`, so it may be used only while those live.
    switch (t) {
    case TileType::SEEDER:
    case TileType::SAGE:
        return &ui.seederColor;
    case TileType::WATER_EXTRACTOR:
        return &theme.waterExtractorColor;
    case TileType::NUTRIENT_EXTRACTOR:
        return &theme.nutrientsExtractorColor;
    case TileType::PROTECTOR:
        return &theme.protectorColor;
    case TileType::BARRACKS:
        return &theme.barrakcsColor;
    case TileType::PURIFY:
        return &ui.purifyColor;
    default:
        return nullptr;
    }
}

// DARK_ALTAR is left out on purpose of the callers below: ShowTransformParticles adds it for a
// birth only, so its fall shows no burst.
bool IsDarkTree(TileType t) {
    return t == TileType::DARK_BARRACKS || t == TileType::DARK_PROTECTOR || t == TileType::DARK_SAGE;
}

} // namespace

LayerRoot* TilePresenter::RootOn(RootSide side) const {
    // TileTemplate fills the list from BOTTOM back to CENTER, so the number of a side is not its
    // index here; the search has to compare `side`.
    for (const Ref<LayerRoot>& r : rootLayer) {
        if (LayerRoot* root = r.Get(); root != nullptr && root->side == side) {
            return root;
        }
    }
    return nullptr;
}

void TilePresenter::SetOrderInLayer(int32_t order) {
    // The sprites of the ground layers keep the tile's order in their own sorting layers; the
    // building stands just above its trunk.
    auto set = [](SpriteRenderer* s, int32_t o) {
        if (s != nullptr) {
            s->sortingOrder = o;
        }
    };
    set(terrainLayer ? terrainLayer->sprite.Get() : nullptr, order);
    set(resourcesLayer ? resourcesLayer->sprite.Get() : nullptr, order);
    for (const Ref<LayerRoot>& r : rootLayer) {
        set(r ? r->sprite.Get() : nullptr, order);
    }
    set(highlightSprite.Get(), order);
    set(trunkLayer ? trunkLayer->sprite.Get() : nullptr, order);
    set(structureLayer ? structureLayer->sprite.Get() : nullptr, order + 1);
}

std::vector<SpriteRenderer*> TilePresenter::FadingSprites() const {
    // The list is made anew on each call and holds bare pointers without nulls, meant to be used
    // at once and not kept.
    std::vector<SpriteRenderer*> out;
    auto add = [&out](SpriteRenderer* s) {
        if (s != nullptr) {
            out.push_back(s);
        }
    };
    add(structureLayer ? structureLayer->sprite.Get() : nullptr);
    add(trunkLayer ? trunkLayer->sprite.Get() : nullptr);
    add(terrainLayer ? terrainLayer->sprite.Get() : nullptr);
    add(resourcesLayer ? resourcesLayer->sprite.Get() : nullptr);
    for (const Ref<LayerRoot>& r : rootLayer) {
        add(r ? r->sprite.Get() : nullptr);
    }
    return out;
}

void TilePresenter::SetFadeAlpha(float alpha) {
    for (SpriteRenderer* s : FadingSprites()) {
        // Only the alpha is written, so each layer keeps its own tint through the fade.
        s->color.a = alpha;
    }
}

void TilePresenter::StartTransformIn(bool immediate) {
    // The sign is brought up to date before the layers start, so it already follows the tile's
    // present state while they grow.
    UpdateResource();
    if (structureLayer) {
        structureLayer->StartTransformIn();
    }
    if (trunkLayer) {
        trunkLayer->StartTransformIn();
    }
    for (const Ref<LayerRoot>& r : rootLayer) {
        if (LayerRoot* root = r.Get()) {
            root->StartTransformIn(true);
        }
    }
    if (immediate) {
        // The end step must come after the start step: the trunk passes from state 0 to 1 in this
        // one call, and the other way round it would be left at 0.
        EndTransformIn();
    }
}

void TilePresenter::StartTransformOut(bool immediate) {
    UpdateResource();
    if (structureLayer) {
        structureLayer->StartTransformOut();
    }
    if (trunkLayer) {
        trunkLayer->StartTransformOut();
    }
    for (const Ref<LayerRoot>& r : rootLayer) {
        if (LayerRoot* root = r.Get()) {
            root->StartTransformOut(true);
        }
    }
    if (immediate) {
        // Here the trunk goes from state 2 straight to hidden, with no withering to be seen.
        EndTransformOut();
    }
}

void TilePresenter::EndTransformIn() {
    if (structureLayer) {
        structureLayer->EndTransformIn();
    }
    if (trunkLayer) {
        trunkLayer->EndTransformIn();
    }
    for (const Ref<LayerRoot>& r : rootLayer) {
        if (LayerRoot* root = r.Get()) {
            root->EndTransformIn();
        }
    }
}

void TilePresenter::EndTransformOut() {
    if (structureLayer) {
        structureLayer->EndTransformOut();
    }
    if (trunkLayer) {
        trunkLayer->EndTransformOut();
    }
    for (const Ref<LayerRoot>& r : rootLayer) {
        if (LayerRoot* root = r.Get()) {
            root->EndTransformOut();
        }
    }
}

void TilePresenter::UpdateColors() {
    for (const Ref<LayerRoot>& r : rootLayer) {
        if (LayerRoot* root = r.Get()) {
            root->UpdateColors();
        }
    }
    if (structureLayer) {
        structureLayer->UpdateColors();
    }
    if (trunkLayer) {
        trunkLayer->UpdateColors();
    }
    if (terrainLayer) {
        terrainLayer->UpdateColors();
    }
    if (resourcesLayer) {
        resourcesLayer->UpdateColors();
    }
}

void TilePresenter::UpdateTerrain() {
    if (terrainLayer) {
        terrainLayer->UpdateTerrain();
    }
    // The sign hides on enemy ground: whatever changed the ground may have changed that.
    UpdateResource();
}

void TilePresenter::UpdateResource() {
    if (resourcesLayer) {
        resourcesLayer->UpdateResource();
    }
}

void TilePresenter::ShowTransformParticles(TileType oldType, bool built) {
    LevelHub* hub = LevelHub::Instance();
    const Tile* t = tile.Get();
    EffectCues* fx = hub != nullptr ? hub->particleLogic.Get() : nullptr;
    ColorLogic* colors = ColorLogic::OfHub();
    // `fx` is null whenever `hub` is, so testing it first keeps `hub->uiConfig` from being read
    // through a null hub.
    if (t == nullptr || fx == nullptr || hub->uiConfig == nullptr || colors == nullptr) {
        return;
    }
    Vec3 at = t->gameObject()->Position();
    // With a tile order of 10 this gives 12, one above the 11 that SetOrderInLayer gives the
    // building for the same order.
    int32_t order = t->order + 2;
    // A birth reads the tile's present type, so the new type must be in place before the call; a
    // fall goes by `oldType`, whatever the tile holds by now.
    TileType kind = built ? t->type : oldType;
    if (const Color* c = TreeColorOf(kind, *hub->uiConfig, colors->configColor)) {
        if (built) {
            fx->GetTreeBirth(at, *c, order);
        } else {
            fx->GetTreeDeath(at, *c, order);
        }
    } else if (built && (IsDarkTree(kind) || kind == TileType::DARK_ALTAR)) {
        fx->GetDarkTreeBirth(at, order);
    } else if (!built && IsDarkTree(kind)) {
        fx->GetDarkTreeDeath(at, order);
    }
}

} // namespace sw
