#include "map/DelayBuild.h"

#include "map/Tile.h"

#include <algorithm>

namespace sw {

DelayBuildElement::DelayBuildElement(TileType t, Tile* target) : type(t), tile(target) {
    time = target != nullptr && target->IsConnected(true) ? 0.f : 0.7f;
}

void DelayBuild::Init() {
    list.clear();
    wait = 0;
}

void DelayBuild::Step() {}

void DelayBuild::Add(TileType type, Tile* tile) {
    list.emplace_back(type, tile);
}

bool DelayBuild::ContainsTile(const Tile* t) const {
    return std::any_of(list.begin(), list.end(),
                       [t](const DelayBuildElement& e) { return e.tile.Get() == t; });
}

void DelayBuild::RemoveAll() {
    list.clear();
}

} // namespace sw
