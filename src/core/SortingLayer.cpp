/*
 * Finds a layer by exact, case-sensitive comparison with a small fixed table and gives nullopt for
 * a name that is not in it, so a new layer needs its row here too.
 */
#include "core/SortingLayer.h"

namespace sw {

std::optional<SortingLayer> SortingLayerFromName(const std::string& name) {
    struct Entry {
        const char* name;
        SortingLayer layer;
    };
    static const Entry kLayers[] = {
        {"backdrop", SortingLayer::BACKDROP},   {"ground", SortingLayer::GROUND},
        {"highlight", SortingLayer::HIGHLIGHT}, {"decals", SortingLayer::DECALS},
        {"objects", SortingLayer::OBJECTS},     {"overlay", SortingLayer::OVERLAY},
    };
    for (const Entry& e : kLayers) {
        if (name == e.name) {
            return e.layer;
        }
    }
    return std::nullopt;
}

} // namespace sw
