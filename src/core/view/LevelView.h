#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class Tile;

// What the level's rules show on screen: the menus, the HUD, the notices and the camera moves.
// The rules call it through the hub (`uiLogic`); the screen interface implements it. A rule that
// must show something new gets one more call here, named for what the rules need.
class LevelView : public Component {
public:
    // Puts every panel away for a new level and shows the loading screen.
    virtual void Init() = 0;

    // --- camera moves (speed is the seconds a move takes, 0 at once) ---
    // Sets the camera up for the map just placed: its bounds and zooms, the far view over it.
    virtual void InitCamera() = 0;
    virtual void ZoomFarAndCenter(float speed) = 0;
    virtual void ZoomMinOnSage(float speed) = 0;
    virtual void ZoomClose(float speed) = 0;
    virtual void CenterOnSage(float speed) = 0;
    // Moves the view onto a point, backing out to the close zoom first when it is nearer than that.
    virtual void ShowCloseUp(Vec2 at, float zoomSpeed, float moveSpeed) = 0;

    // --- menus and HUD ---
    // Asks the loading screen to go; it leaves once its cycle is through.
    virtual void HideLoading() = 0;
    // The loading screen is up or still on its way out.
    virtual bool IsLoadingShown() const = 0;
    virtual void ShowMainMenu() = 0;
    virtual void ShowTutorial() = 0;
    // Opens the build menu on a tile; a tile the roots cannot reach leaves it closed.
    virtual void ShowBuildMenu(Tile& tile) = 0;
    virtual void HideBuildMenu() = 0;
    virtual bool IsBuildMenuOpen() const = 0;
    // The tile the build menu is open on, or nullptr.
    virtual const Tile* BuildMenuTile() const = 0;
    // The HUD of play: hidden (with the pause panel or not) or brought back.
    virtual void ShowHud(bool show, bool showPausePanel, bool hideUI) = 0;
    virtual void SetGameTime(float seconds) = 0;
    // The production progress of each resource, in weighted seconds toward its cycle.
    virtual void UpdateResources(float seedTime, float waterTime, float nutrientsTime) = 0;
    // The colour theme changed: the resource icons take its colours.
    virtual void UpdateColors() = 0;

    // --- arrivals and the end ---
    // The countdown to the next dark barracks; fill is the share of the wait that has passed.
    virtual void ShowSpawnCountdown(float fill) = 0;
    virtual void HideSpawnCountdown() = 0;
    virtual void ShowArrivalWarning() = 0;
    // A structure is under attack: a marker at the screen's edge points to it while it lies off
    // screen, and an arrow blinks on it.
    virtual void ShowDamageAlert(Tile& tile, bool offScreen) = 0;
    // The level has just ended; the rules have stopped it already.
    virtual void ShowLevelEnd(bool won) = 0;
};

} // namespace sw
