#pragma once

#include "platform/scene/Component.h"

namespace sw {

// A small notice that stays up while the level cannot be saved (a full disk, a folder that does
// not allow writing), so that a player knows a closed game will not come back as it stands.
class SaveNotice : public Component {
public:
    // How far above the wrapper's bottom the notice rests, in canvas units.
    float rest = 0;

    // Watched from the canvas, which stays active while the notice is hidden. `above` is where
    // what lies under the notice's place ends (a lesson's card), from the wrapper's bottom; 0 when
    // nothing does.
    void Follow(float above);
    // Up, or to come up: only then does its place need working out.
    bool Wanted() const;
};

} // namespace sw
