#pragma once

#include "platform/scene/Component.h"

namespace sw {

// A small notice that stays up while the level cannot be saved (a full disk, a folder that does
// not allow writing), so that a player knows a closed game will not come back as it stands.
class SaveNotice : public Component {
public:
    // Watched from the canvas, which stays active while the notice is hidden.
    void Follow();
};

} // namespace sw
