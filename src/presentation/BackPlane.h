#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

// The large plane behind the map: a press that meets no tile meets it, and closes the build menu.
class BackPlane : public Component {
public:
    bool interactive = true;

    void Press();
    // Places the plane's collider over `size` world units around `centre`, at depth `z` (behind
    // every tile).
    void Cover(Vec2 centre, Vec2 size, float z);
};

} // namespace sw
