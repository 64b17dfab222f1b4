#pragma once

#include "core/view/LevelView.h"
#include "platform/base/Handle.h"

#include <string>
#include <vector>

namespace sw {

class BuildMenu;
class CanvasLogic;
class ConfigTexts;
class LevelCameraLogic;
class ReminderPanel;
class TextLogic;

// The screen interface as a whole: which canvas is in use, which gestures the map accepts, and
// the pause while a menu lies over a running level. It is what the rules see as the LevelView.
class UILogic : public LevelView {
public:
    Ref<CanvasLogic> mobileCanvas;
    Ref<CanvasLogic> pcCanvas;
    Ref<LevelCameraLogic> cameraLogic;
    Ref<TextLogic> textLogic;
    // Every text the interface shows (the assets' ConfigTexts).
    const ConfigTexts* textConfig = nullptr;
    Ref<CanvasLogic> canvas;
    bool canvasSet = false;
    // The arrows on the map; shared by both canvases.
    Ref<ReminderPanel> reminderPanel;
    // Markers raised toward structures attacked out of view, in this run.
    int alertsShown = 0;
    // The player chose to leave: the game stays paused until the window closes.
    bool quitting = false;

    // The level scene's screen interface, and the canvas it uses; nullptr when there is none.
    static UILogic* Current();
    static CanvasLogic* CurrentCanvas();

    void Init() override;
    void SetCanvas(bool change);
    void BlockRaycast();

    void InitCamera() override;
    void ZoomMax(float speed);
    void ZoomClose(float speed) override;
    void ZoomMinOnSage(float speed) override;
    void ZoomFarAndCenter(float speed) override;
    void CenterCamera(float speed);
    void CenterOnSage(float speed) override;
    void ShowCloseUp(Vec2 at, float zoomSpeed, float moveSpeed) override;

    void HideLoading() override;
    bool IsLoadingShown() const override;
    void ShowMainMenu() override;
    void ShowTutorial() override;
    void ShowBuildMenu(Tile& tile) override;
    void HideBuildMenu() override;
    bool IsBuildMenuOpen() const override;
    const Tile* BuildMenuTile() const override;
    void ShowHud(bool show, bool showPausePanel, bool hideUI) override;
    void SetGameTime(float seconds) override;
    void UpdateResources(float seedTime, float waterTime, float nutrientsTime) override;
    // Recolours the resource icons of the HUD and of the build menu's description.
    void UpdateColors() override;
    void ShowSpawnCountdown(float fill) override;
    void HideSpawnCountdown() override;
    void ShowArrivalWarning() override;
    void ShowDamageAlert(Tile& tile, bool offScreen) override;
    void ShowLevelEnd(bool won) override;

    // The HUD's buttons.
    void PauseButton();
    void SpeedButtonPressed();

    // What the map accepts this frame: dragging, pinching and the wheel (`move`), presses; and
    // whether the game should stand still under a menu.
    struct Permissions {
        bool move = false;
        bool press = false;
        bool pauseWanted = false;
    };
    Permissions CameraPermissions() const;
    // The names of the panels on screen now (the runner reports them).
    std::vector<std::string> ShownPanels() const;

protected:
    void Update() override;

private:
    BuildMenu* Menu() const;
    static bool ReleasedOverInterface();
};

} // namespace sw
