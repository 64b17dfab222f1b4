#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The warning that a dark barracks has arrived.
class WarningPanel : public Component {
public:
    int warningsShown = 0;

    void Init() {}
    void ShowWarning() { ++warningsShown; }
    // Comes and goes with its transition.
    void Show(bool show);
};

} // namespace sw
