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
    void Build();
    const std::vector<DrawItem>& Items() const { return items; }
    size_t CountOf(DrawItem::Kind kind) const;

private:
    void AddUi(GameObject* g);
    std::vector<DrawItem> items;
    std::vector<class Canvas*> canvases; // kept between frames, as `items`, to build without allocating
};

} // namespace sw
