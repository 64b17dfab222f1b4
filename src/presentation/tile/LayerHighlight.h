#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The selection overlay of a tile. The tile's rules set its sprite's alpha and whether it shows
// (a sixth of the highlight level); the layer itself only marks the object.
class LayerHighlight : public Component {
protected:
    bool HasFrameHooks() const override { return false; }
};

} // namespace sw
