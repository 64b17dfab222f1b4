/*
 * Picks a tile's deposit sign and its colour from the tile's type. The picture and the colour are
 * set by separate calls, so a tile that changes type needs both UpdateResource and UpdateColors.
 * An available deposit and the structure on it share one case, so building there changes neither.
 */
#include "presentation/tile/LayerResource.h"

#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/ColorLogic.h"
#include "presentation/tile/LayerSprite.h"

namespace sw {

// Returns the address of one of this layer's own strings, not a copy; it is valid while the layer
// lives.
const std::string* LayerResource::SignOf(const Tile& t) const {
    switch (t.type) {
    case TileType::WATER_EXTRACTOR:
    case TileType::WATER_AVAILABLE:
        return &waterResources;
    case TileType::NUTRIENT_EXTRACTOR:
    case TileType::NUTRIENT_AVAILABLE:
        return &nutrientsResources;
    case TileType::SEEDER:
    case TileType::SEEDER_AVAILABLE:
        return &seedsResources;
    case TileType::PURIFY:
    case TileType::PURIFY_AVAILABLE:
        return &purifyResources;
    default:
        return nullptr;
    }
}

void LayerResource::UpdateResource() {
    const Tile* t = parentTile.Get();
    const std::string* sign = t != nullptr ? SignOf(*t) : nullptr;
    // A null sign covers both a missing tile and a type without a deposit, so `t` is not null when
    // the enemy test runs.
    bool show = sign != nullptr && !t->IsEnemyTile();
    if (show && sprite) {
        sprite->sprite = *sign;
    }
    gameObject()->SetActive(show);
}

void LayerResource::UpdateColors() {
    const Tile* t = parentTile.Get();
    LevelHub* hub = LevelHub::Instance();
    ColorLogic* colors = ColorLogic::OfHub();
    if (t == nullptr || hub == nullptr || hub->uiConfig == nullptr || colors == nullptr) {
        return;
    }
    // White remains for types without a sign, which UpdateResource hides.
    Color c = Color::White();
    switch (t->type) {
    case TileType::WATER_EXTRACTOR:
    case TileType::WATER_AVAILABLE:
        c = colors->configColor.waterExtractorColor;
        break;
    case TileType::NUTRIENT_EXTRACTOR:
    case TileType::NUTRIENT_AVAILABLE:
        c = colors->configColor.nutrientsExtractorColor;
        break;
    case TileType::SEEDER:
    case TileType::SEEDER_AVAILABLE:
        c = hub->uiConfig->seederColor;
        break;
    case TileType::PURIFY:
    case TileType::PURIFY_AVAILABLE:
        c = hub->uiConfig->purifyColor;
        break;
    default:
        break;
    }
    SetLayerColor(sprite.Get(), c);
}

} // namespace sw
