/*
 * Keeps the player's stock of seeds, water and nutrients. Init sets the caps and must run before
 * the first frame of production; Update then lets the clocks run once the game has started.
 * GetCost is the one source of prices, used both to test whether a tile is affordable and to pay
 * for it. Between frames the stock may leave the range 0..cap, until Produce brings it back. The
 * hub's level settings are read without a null check, so they must be in place first.
 */
#include "resources/ResourceLogic.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "core/view/LevelView.h"
#include "map/Tile.h"
#include "persistence/LevelData.h"
#include "platform/base/Math.h"

#include <algorithm>

namespace sw {

namespace {

// One resource's clock: it runs only below the cap, at the rate of its producers, and pays out at
// most one cycle per frame.
void ProduceOne(float& stock, float& progress, float cap, int32_t producers, int32_t cycle, int32_t perCycle,
                float dt) {
    // At the cap the clock stops but keeps its progress, so production goes on from there once
    // something has been spent.
    if (!(stock < cap)) {
        return;
    }
    // The added 1 is the tree itself. With 2 producers, a cycle of 10 and dt 0.5, each frame adds
    // 1.5; the seventh reaches 10.5, pays out and leaves 0.5.
    progress += dt * static_cast<float>(producers + 1);
    if (progress >= static_cast<float>(cycle)) {
        stock += static_cast<float>(perCycle);
        // The cycle is subtracted, not reset to 0, so no time is lost: after a long frame a
        // progress of 25 with a cycle of 10 leaves 15, which pays again in the next frame if the
        // stock is still below its cap.
        progress -= static_cast<float>(cycle);
    }
}

float ClampStock(float stock, float cap) {
    return std::min(std::max(stock, 0.f), cap);
}

MapResources Add(const MapResources& a, const MapResources& b) {
    return {a.seeds + b.seeds, a.water + b.water, a.nutrients + b.nutrients};
}

MapResources Subtract(const MapResources& a, const MapResources& b) {
    return {a.seeds - b.seeds, a.water - b.water, a.nutrients - b.nutrients};
}

} // namespace

void ResourceLogic::Init(const LevelData* levelData) {
    const ModeData* mode = Hub()->levelConfig->GetModeData(Hub()->State().gameMode);
    // The cap comes from the mode even for a restored level, since only the stock and the clocks
    // are taken from the saved data.
    maxResources = mode != nullptr ? mode->resources_start : MapResources{};
    if (levelData != nullptr) {
        availableResources = levelData->availableResources;
        resourceTime = levelData->resourceTime;
    } else {
        availableResources = maxResources;
        resourceTime = MapResources{};
    }
}

void ResourceLogic::Update() {
    if (Hub()->State().gameStarted) {
        Produce();
    }
}

void ResourceLogic::Produce() {
    LevelHub* hub = Hub();
    const ConfigLevel& c = *hub->levelConfig;
    const ConstructedStructures& built = hub->State().constructed;
    float dt = hub->DeltaTime();
    MapResources& stock = availableResources;
    ProduceOne(stock.seeds, resourceTime.seeds, maxResources.seeds, built.seeders, c.seeder_cycle,
               c.seeder_perCycle, dt);
    ProduceOne(stock.water, resourceTime.water, maxResources.water, built.water, c.waterExtractor_cycle,
               c.waterExtractor_perCycle, dt);
    ProduceOne(stock.nutrients, resourceTime.nutrients, maxResources.nutrients, built.nutrients,
               c.nutrientsExtractor_cycle, c.nutrientsExtractor_perCycle, dt);
    // Refunds may have pushed the stock past the cap, payments never below 0; both end here.
    stock.seeds = ClampStock(stock.seeds, maxResources.seeds);
    stock.water = ClampStock(stock.water, maxResources.water);
    stock.nutrients = ClampStock(stock.nutrients, maxResources.nutrients);
    if (LevelView* view = hub->uiLogic.Get()) {
        // The view gets the clocks as weighted seconds, not as fractions of a cycle, and gets them
        // in every frame, also when nothing was paid out.
        view->UpdateResources(resourceTime.seeds, resourceTime.water, resourceTime.nutrients);
    }
}

std::optional<MapResources> ResourceLogic::GetCost(TileType type, const Path* path,
                                                   const Tile* tileToBuild) const {
    const ConfigLevel& c = *Hub()->levelConfig;
    MapResources price;
    switch (type) {
    case TileType::SEEDER:
        price = c.seeder_cost;
        break;
    case TileType::WATER_EXTRACTOR:
        price = c.waterExtractor_cost;
        break;
    case TileType::NUTRIENT_EXTRACTOR:
        price = c.nutrientsExtractor_cost;
        break;
    case TileType::PROTECTOR:
        price = c.protector_cost;
        // A protector on a purify deposit becomes a purifier, which costs more.
        if (tileToBuild != nullptr && tileToBuild->type == TileType::PURIFY_AVAILABLE) {
            price = Add(price, c.purify_cost);
        }
        break;
    case TileType::BARRACKS:
        price = c.barracks_cost;
        break;
    case TileType::ROOTS:
        price = c.roots_cost;
        break;
    default:
        return std::nullopt;
    }
    // Building on one's own roots credits the roots already paid for.
    if (tileToBuild != nullptr && tileToBuild->type == TileType::ROOTS) {
        price = Subtract(price, c.roots_cost);
    }
    // For example, with roots at 2 seeds and a seeder at 10, building on one's own roots with a
    // path of 3 tiles costs 10 - 2 + 6 = 14 seeds.
    return Add(price, GetPathCost(path));
}

MapResources ResourceLogic::GetPathCost(const Path* path) const {
    if (path == nullptr) {
        return {};
    }
    // The whole product is rounded, not the price of each tile: at 0.5 a tile, 3 tiles make 1.5
    // and cost 2, while 5 tiles make 2.5 and also cost 2.
    const MapResources& roots = Hub()->levelConfig->roots_cost;
    auto n = static_cast<float>(path->size());
    return {static_cast<float>(RoundHalfToEven(roots.seeds * n)),
            static_cast<float>(RoundHalfToEven(roots.water * n)),
            static_cast<float>(RoundHalfToEven(roots.nutrients * n))};
}

bool ResourceLogic::HaveEnoughToBuyTile(TileType type, const Path* path, const Tile* tileToBuild) const {
    // A type without a price counts as not affordable, which also shields BuyTile from reading an
    // empty price.
    std::optional<MapResources> price = GetCost(type, path, tileToBuild);
    return price && availableResources.seeds >= price->seeds && availableResources.water >= price->water &&
           availableResources.nutrients >= price->nutrients;
}

bool ResourceLogic::BuyTile(TileType type, const Path* path, const Tile* tileToBuild) {
    if (!HaveEnoughToBuyTile(type, path, tileToBuild)) {
        return false;
    }
    // The price surely exists here, as the test above has just computed it from the same
    // arguments. A negative component adds to the stock, and the next Produce cuts off what goes
    // past the cap.
    availableResources = Subtract(availableResources, *GetCost(type, path, tileToBuild));
    return true;
}

} // namespace sw
