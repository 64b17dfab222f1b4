#include "map/DelayBuild.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "resources/ResourceLogic.h"

#include <algorithm>

namespace sw {

namespace {
// The pause between a tile becoming connected and its queued build.
constexpr float kBuildDelay = 0.7f;
} // namespace

DelayBuildElement::DelayBuildElement(TileType t, Tile* target, const MapResources& cost)
    : type(t), tile(target), paid(cost) {
    time = target != nullptr && target->IsConnected(true) ? 0.f : kBuildDelay;
}

void DelayBuild::Init() {
    list.clear();
    wait = 0;
}

void DelayBuild::Step() {
    LevelHub* hub = Hub();
    if (list.empty() || !hub->State().gameStarted) {
        return;
    }
    float dt = hub->DeltaTime();
    wait += dt;
    if (wait >= maxWait) {
        RemoveAll();
        return;
    }
    const size_t count = list.size();
    std::vector<bool> done(count, false);
    // In list order: a root built here connects the next element within the same pass.
    for (size_t i = 0; i < count; ++i) {
        DelayBuildElement& e = list[i];
        Tile* t = e.tile.Get();
        if (t == nullptr) {
            done[i] = true;
            continue;
        }
        if (!t->IsConnected(true)) {
            continue;
        }
        if (!(e.time < 0)) {
            e.time -= dt;
            continue;
        }
        // The tile may have changed since the order was paid (the dark side took it or darkened
        // the ground, another build came first): a build it no longer takes is dropped and this
        // element's payment given back.
        if (!t->TakesBuild(e.type)) {
            Refund(e);
            done[i] = true;
            continue;
        }
        wait = 0;
        t->TransformTileTo(e.type, false);
        done[i] = true;
    }
    std::vector<DelayBuildElement> waiting;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= done.size() || !done[i]) {
            waiting.push_back(list[i]);
        }
    }
    list = std::move(waiting);
}

void DelayBuild::Add(TileType type, Tile* tile, const MapResources& paid) {
    wait = 0;
    list.emplace_back(type, tile, paid);
}

bool DelayBuild::ContainsTile(const Tile* t) const {
    if (t == nullptr || list.empty()) {
        return false;
    }
    // Every shown tile asks each frame: compare handles, a live tile's own handle is the only one
    // that reaches it.
    const Ref<Tile> handle(const_cast<Tile*>(t));
    return std::any_of(list.begin(), list.end(),
                       [&handle](const DelayBuildElement& e) { return e.tile == handle; });
}

void DelayBuild::RemoveAll() {
    for (const DelayBuildElement& e : list) {
        Refund(e);
    }
    list.clear();
}

void DelayBuild::Refund(const DelayBuildElement& e) {
    LevelHub* hub = Hub();
    ResourceLogic* resources = hub != nullptr ? hub->resourceLogic.Get() : nullptr;
    if (resources == nullptr) {
        return;
    }
    MapResources& stock = resources->availableResources;
    stock.seeds += e.paid.seeds;
    stock.water += e.paid.water;
    stock.nutrients += e.paid.nutrients;
}

} // namespace sw
