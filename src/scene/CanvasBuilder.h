#pragma once

#include "platform/base/Math.h"

namespace sw {

class CanvasLogic;
class UILogic;

// Lays out one of the level's two canvases: every panel, button and label of the HUD, the build
// menu and the pause panel, with the transitions they come and go with.
//
// The tree of either canvas (names as `--input`'s `tap-ui` and the runner's `ui` know them):
//
//   PcCanvas | MobileCanvas      Canvas, CanvasLogic; fades when the control scheme changes
//     Wrapper                    fitted to the safe area; everything below lives in it
//       ResourcePanel            top left: a gauge, the stock and "x" multiplier per resource
//       SpawnPanel               the countdown to the next dark barracks
//       GameTime                 the level's clock
//       SpeedButton              double speed, with its SpeedActive frame
//       PauseButton              pauses and saves
//       BuildMenu                the ring over a pressed tile
//         Background, ROOTS, WATER_EXTRACTOR, NUTRIENT_EXTRACTOR, SEEDER, PROTECTOR, BARRACKS
//         DescriptionPanel       name, text, requirement and costs of a structure
//       SaveNotice               while saving fails
//       PausePanel               over a paused level, with its Continue button
//       NotificationPanel, WarningPanel, TutorialPanel, MainMenuPanel, VictoryPanel,
//       DefeatPanel, LoadingPanel: the screens of the other parts of the interface
//
// The touch canvas has larger targets for fingers and works in both orientations: its anchors
// hold the HUD to the corners, and the build menu's description finds room beside, under or over
// the ring. Either canvas fits any shape of screen: the HUD's layout (HudLayout) puts the desk's
// one row into two where the window is narrow, and each canvas has a fewest number of units
// (Canvas::minimumSize) below which its units shrink instead of its panels meeting.
class CanvasBuilder {
public:
    static CanvasLogic* Build(UILogic& ui, bool touch);
};

} // namespace sw
