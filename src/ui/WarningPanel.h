#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The notice that a dark barracks has arrived. It stays ConfigUI::stayWarning seconds of game
// time; hidden with the HUD, it comes back on resume only while some of that time remains.
class WarningPanel : public Component {
public:
    // Seconds left to show.
    float time = 0;
    // Warnings raised in this run, for the runner's summary.
    int warningsShown = 0;

    void Init() { time = 0; }
    void ShowWarning();
    // In while time remains, else out; through its transition.
    void Show(bool show);

protected:
    void Update() override;
};

} // namespace sw
