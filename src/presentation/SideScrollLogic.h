#pragma once

#include "platform/scene/Component.h"

namespace sw {

// Desktop play: the map scrolls while the mouse rests at an edge of the window.
class SideScrollLogic : public Component {
protected:
    void Update() override;
};

} // namespace sw
