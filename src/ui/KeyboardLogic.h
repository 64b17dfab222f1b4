#pragma once

#include "core/view/KeyboardCommands.h"

namespace sw {

class LevelHub;
class LevelLogic;
class UILogic;

// The keys of a level. "Pressed" is a key gone down in this frame, "held" one that is down.
//
// The player's keys work while a level runs: Escape closes the build menu, else resumes or pauses
// with the pause panel; on desktops also P or Pause (pause, resume), the right mouse button (close
// the build menu), Space (double speed), X or Page Up and Z or Page Down (zoom in, out), and A, D,
// S, W or the arrows (move the view). A, D, S, W, Z and X are taken by where they sit on the
// keyboard, so other layouts use the same keys in the same places.
//
// The developer's keys (developer mode only) come first, in this order: L (next language), F5 to
// F9 (modes completed), F10 (wipe everything kept), End (the automatic player), Backspace (hide
// the interface), Tab (grow the tree); and, while a level runs and the view may move: F1 (win),
// F2 (lose), keypad + and - (resources), keypad 0 to 9, / and * (game speed), Home (slow far
// view), V and B (hurt the units of either side), N and M (hurry the barracks of either side).
class KeyboardLogic : public KeyboardCommands {
public:
    // The stock the keypad's + and - add or take, per resource.
    static constexpr float kResourceStep = 10;
    // The hurt V and B deal to each unit.
    static constexpr float kUnitBlow = 100;
    // Keypad / and *: speed change per real second, and the fastest speed.
    static constexpr float kSpeedPerSecond = 0.1f;
    static constexpr float kFastestSpeed = 30;
    // Home: the seconds the far view takes.
    static constexpr float kSlowFarView = 60;

    void ManageKeyboardInput() override;

private:
    void DeveloperCommands(LevelHub& hub, LevelLogic& level);
    void PlayerCommands(LevelHub& hub, LevelLogic& level);
    // A key acting on the interface: the press it came with does not reach the map, and clicks.
    void Acknowledge(LevelHub& hub);
    // After a change of the record: saved, and the menus show it.
    void SettingsChanged(LevelHub& hub);
    void RefreshMenu(LevelHub& hub);
};

} // namespace sw
