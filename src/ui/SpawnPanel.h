#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The HUD countdown to the next dark barracks.
class SpawnPanel : public Component {
public:
    bool hidden = true;
    bool shown = false;
    // The share of the wait to the next arrival that has passed, 0..1.
    float fill = 0;

    void UpdateSpawnTime(float percent) { fill = percent; }
    void Show(bool show);
};

} // namespace sw
