#pragma once

#include "map/TileType.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace sw {

class BuildMenuButton;
class DescriptionPanel;
class RectTransform;
class Tile;

// How the player builds: a ring of buttons, one per structure, placed over the pressed tile, with
// a description of the structure chosen beside it (what it does, what stops it, what it costs)
// and, for a protector, its reach drawn around the tile. An unconnected tile is offered with the
// roots path that would reach it (the grid draws it), at the price of those roots.
//
// With a mouse, hovering a button describes it and a click builds. With touch, the first tap on a
// button selects it and describes it; a second tap on it, or a tap on the description, builds.
class BuildMenu : public Component {
public:
    Ref<BuildMenuButton> barrackButtonObject;
    Ref<BuildMenuButton> waterButtonObject;
    Ref<BuildMenuButton> protectorButtonObject;
    Ref<BuildMenuButton> rootButtonObject;
    Ref<BuildMenuButton> seedButtonObject;
    Ref<BuildMenuButton> nutrientButtonObject;
    ObjRef backgroundObject;
    Ref<DescriptionPanel> descriptionPanel;
    // Touch: the selected button, when its structure can be built now, and when it cannot.
    std::string checkSprite;
    std::string disabledCheckSprite;
    // A structure this mode does not offer.
    std::string lockedSprite;
    // A world sprite around the tile showing how far a protector there would shoot.
    ObjRef protectorRange;
    Ref<RectTransform> rectTransform;
    bool inScreen = false;
    Ref<Tile> currentTile;
    Ref<BuildMenuButton> selectedButton;

    // Opens on a tile the roots can reach; nothing for none or for a tile they cannot reach.
    void Show(Tile* tile);
    void Hide();
    // Places the ring on its tile's point of the screen.
    void SetPos();
    // Moves the camera just so far that the whole ring is on screen (inside the safe area).
    void MoveCamera();
    void ShowDescription(TileType type);
    void HideDescription();
    void ShowProtectorRange();
    void HideProtectorRange();

    // The tile the menu is open on, while it is.
    Tile* OpenTile() const;
    // The roots path to the open tile, or nullptr when it is connected.
    const std::vector<Tile*>* Path() const;
    // Which control scheme the menu follows: touch (true) or mouse.
    static bool TouchScheme();

protected:
    void Update() override;
};

} // namespace sw
