#pragma once

#include <cstddef>
#include <vector>

namespace sw {

class Component;
class GameObject;

// What one frame draws, in order: world sprites, meshes and particles sorted by layer, then order, then
// creation; then every canvas (by its sorting order) with its rectangles depth first.
struct DrawItem {
    enum class Kind { SPRITE, MESH, PARTICLES, UI_IMAGE, UI_TEXT };
    Kind kind;
    Component* component;
    int layer = 0;
    int order = 0;
    int sequence = 0; // place in the walk, which breaks ties
};

class DrawList {
public:
    // The items [begin, end) that the main camera's still layers hold: its sprites and meshes
    // from the first still layer on, up to the first item of a later layer or of another kind. A
    // renderer may keep their picture and draw again only where they changed (StillChanges).
    struct StillRange {
        size_t begin = 0;
        size_t end = 0;
        bool Empty() const { return end <= begin; }
    };

    void Build();
    const std::vector<DrawItem>& Items() const { return items; }
    const StillRange& Still() const { return still; }
    size_t CountOf(DrawItem::Kind kind) const;

private:
    void AddUi(GameObject* g);
    void FindStill();
    std::vector<DrawItem> items;
    std::vector<class Canvas*> canvases; // kept between frames, as `items`, to build without allocating
    StillRange still;
};

} // namespace sw
