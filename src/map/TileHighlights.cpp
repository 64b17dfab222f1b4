/*
 * Gathers the tiles to light with their levels, darkens those lit last time that dropped out, then
 * applies the new levels and remembers the tiles for the next call.
 */
#include "map/TileHighlights.h"

#include "map/DelayBuild.h"
#include "map/Tile.h"

#include <algorithm>

namespace sw {

namespace {
// The overlay's strength: the selected tile, then what the selection offers or has queued.
constexpr int32_t kSelected = 3;
constexpr int32_t kOffered = 2;
} // namespace

void TileHighlights::Refresh(Tile* menuTile, const std::optional<Path>& offered, const DelayBuild& queue,
                             bool hidden) {
    lighting.clear();
    if (!hidden) {
        if (menuTile != nullptr) {
            lighting.emplace_back(menuTile, kSelected);
        }
        // Skips the menu tile, since a later entry at 2 would overwrite its 3 when it is also
        // queued.
        auto offer = [this, menuTile](Tile* t) {
            if (t != nullptr && t != menuTile) {
                lighting.emplace_back(t, kOffered);
            }
        };
        if (offered) {
            for (Tile* t : *offered) {
                offer(t);
            }
        }
        for (const DelayBuildElement& e : queue.list) {
            offer(e.tile.Get());
        }
    }
    // When hidden, the new list is empty, so every remembered tile still alive goes to 0.
    for (const Ref<Tile>& r : lit) {
        Tile* t = r.Get();
        bool still =
            std::any_of(lighting.begin(), lighting.end(), [t](const auto& l) { return l.first == t; });
        if (t != nullptr && !still) {
            t->SetHighlight(0);
        }
    }
    lit.clear();
    // A tile both offered and queued is listed twice, which merely sets 2 again.
    for (const auto& [t, level] : lighting) {
        t->SetHighlight(level);
        lit.emplace_back(t);
    }
}

} // namespace sw
