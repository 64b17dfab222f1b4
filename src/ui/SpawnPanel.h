#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class UIImage;

// The HUD's countdown to the next dark barracks: a gauge around the dark barracks' icon that fills
// as the wait passes.
class SpawnPanel : public Component {
public:
    Ref<UIImage> spawnTime;
    Ref<UIImage> spawnDarkBarracksIcon;
    // Kept away by the arrival schedule (nothing to count down to).
    bool hidden = true;
    // The share of the wait to the next arrival that has passed, 0..1.
    float fill = 0;

    void UpdateSpawnTime(float percent);
    // Shown only while asked for, not held back, and, in defend and attack levels, until the
    // first dark barracks has arrived (the countdown there goes for good with it).
    void Show(bool show);
    // Whether the countdown is up or on its way up.
    bool IsShown() const;
};

} // namespace sw
