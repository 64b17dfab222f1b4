#pragma once

#include "map/TileType.h"
#include "platform/base/Handle.h"
#include "platform/ui/PointerTarget.h"

#include <string>

namespace sw {

class BuildMenu;
class UIImage;

// One structure's button on the build menu. Its picture says at a glance whether the structure
// can be had here: its own picture when it can be built now, a picture marked "too dear" when the
// stock falls short, a dimmed one when it cannot stand on this tile, a lock when the mode does not
// offer it; on touch the selected button shows a check (bright when a second tap builds).
class BuildMenuButton : public PointerTarget {
public:
    TileType tileToBuild = TileType::ROOTS;
    std::string originalSprite;
    std::string originalUnaffordableSprite;
    std::string originalDisabledSprite;
    Ref<UIImage> image;
    Ref<BuildMenu> menu;

    bool IsLocked() const;
    // Bound to the button.
    void Click();
    // The picture for the menu's tile as it stands now.
    std::string Picture() const;

    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    bool HandlesPress() const override { return false; }

protected:
    void Update() override;

private:
    // Tile.CanBuild on the menu's tile: 0 not here, 1 too dear, 2 buildable.
    int32_t CanBuild() const;
};

} // namespace sw
