#pragma once

#include <optional>
#include <string>

namespace sw {

// The bands the level is drawn in, back to front; within a band the sorting order decides (the
// nearer a thing stands to the viewer, the higher its order).
enum class SortingLayer : int {
    // The night behind the map.
    BACKDROP = -1,
    GROUND = 0,
    // The selection overlay, on the ground and under everything standing on it.
    HIGHLIGHT = 1,
    // Flat things on the ground: deposit signs, root pieces, shock rings.
    DECALS = 2,
    // Everything that stands: trunks, structures, units, shots, most effects.
    OBJECTS = 3,
    // Health and progress bars over everything.
    OVERLAY = 4,
};

constexpr int LayerIndex(SortingLayer l) {
    return static_cast<int>(l);
}

// "backdrop", "ground", "highlight", "decals", "objects", "overlay".
std::optional<SortingLayer> SortingLayerFromName(const std::string& name);

} // namespace sw
