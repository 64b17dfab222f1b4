#pragma once

#include "camera/BaseCamera2D.h"

namespace sw {

class Tile;

// The level's camera: bounds and zoom limits from the map and the screen, presses to the tiles
// and to the backdrop behind them.
//
// The far view (start and menus) and the widest zoom fit the whole map with its margin at the
// screen's current shape; the close and the closest view show a set number of tiles across the
// shorter side of the screen. They follow the screen when it is resized or turned.
class LevelCameraLogic : public BaseCamera2D {
public:
    float zoomClose = 4;
    float zoomFar = 12;
    // What presses reached, for the test vehicle's report.
    int tilePresses = 0;
    Ref<Tile> lastPressedTile;

    // Once the map is placed: bounds, limits and the reset to the far view over its centre tile.
    void Init();
    void Press(const std::vector<RaycastHit2D>& hits, int32_t mouseButton, bool doublePress) override;

protected:
    void LateUpdate() override;

private:
    // The zoom limits for the screen's current shape, and the backdrop under every view they allow.
    void UpdateLimits();

    bool initialised = false;
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace sw
