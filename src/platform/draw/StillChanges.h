#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sw {

class Component;
class DrawList;
class MeshRenderer;
class SpriteRenderer;

// What changed among the still items of the draw list (the map's ground) since the frame before,
// so that a renderer keeping their picture draws it again only there: the world rectangles an
// item left or came to, or where it looks different (colour, art, pose, transform, order), and
// those of items that came or went.
class StillChanges {
public:
    // Looks at the still items of `list`, which is built for this frame.
    void Update(const DrawList& list);
    // True on the first look and after Forget: nothing to compare with.
    bool Everything() const { return everything; }
    // World rectangles (x, y at the lower left, y up) where the picture changed.
    const std::vector<Rect>& Changed() const { return changed; }
    // The still items of this frame, and each one's world bounds, in the list's order from its
    // first still item.
    size_t Count() const { return previous.size(); }
    const Rect& Bounds(size_t i) const { return previous[i].bounds; }
    void Forget();

    static Rect BoundsOf(const SpriteRenderer& s);
    static Rect BoundsOf(const MeshRenderer& m);

private:
    struct Entry {
        const Component* component = nullptr;
        uint64_t look = 0;
        Rect bounds;
    };
    void Mark(const Rect& r);

    std::vector<Entry> previous, current; // in the list's order
    std::vector<char> matched;
    std::vector<Rect> changed;
    // Where each earlier item stood, sorted by item, filled only on a frame when items came or
    // went; kept between frames so that it allocates nothing once grown.
    std::vector<std::pair<const Component*, size_t>> earlier;
    bool known = false;
    bool everything = true;
};

} // namespace sw
