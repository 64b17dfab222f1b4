#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class DefeatPanel;
class LoadingPanel;
class MainMenuPanel;
class NotificationPanel;
class ResourcePanel;
class SpawnPanel;
class TextLabel;
class TutorialPanel;
class VictoryPanel;
class WarningPanel;

// One of the two canvases (touch or mouse and keyboard) with the references to its panels.
class CanvasLogic : public Component {
public:
    ObjRef wrapper;
    ObjRef pauseButton;
    ObjRef speedButton;
    Ref<TextLabel> gameTime;
    ObjRef pausePanel;
    Ref<DefeatPanel> defeatPanel;
    Ref<VictoryPanel> victoryPanel;
    Ref<ResourcePanel> resourcePanel;
    Ref<NotificationPanel> notificationPanel;
    Ref<LoadingPanel> loadingPanel;
    Ref<SpawnPanel> spawnPanel;
    ObjRef buildMenu;
    Ref<MainMenuPanel> mainMenuPanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<WarningPanel> warningPanel;

    // Resets every panel for a new level.
    void Init();
    // The HUD of play: hidden (with the pause panel or not) or brought back.
    void ShowHud(bool show, bool showPausePanel, bool hideUI);
};

} // namespace sw
