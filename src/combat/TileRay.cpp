#include "combat/TileRay.h"

#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace sw {

TileRay::Hit TileRay::At(Vec2 point) {
    Hit hit;
    LevelHub* hub = Hub();
    TileLogic* grid = hub->tileLogic.Get();
    if (grid == nullptr || !grid->HasGrid()) {
        return hit;
    }
    // A tile's diamond is the image of the unit square around its grid position under the
    // layout's two step vectors: invert the layout and round.
    const ConfigUI& ui = *hub->uiConfig;
    float ax = ui.tileXStepOffset, bx = ui.tileXStartOffset; // x per column, per row
    float ay = ui.tileYStartOffset, by = ui.tileYStepOffset; // y per column, per row
    float det = ax * by - bx * ay;
    Tile* tile = nullptr;
    if (std::fabs(det) > 1e-9f) {
        Vec3 origin = grid->GetTile(0, 0)->gameObject()->Position();
        float dx = point.x - origin.x;
        float dy = point.y - origin.y;
        float col = (dx * by - bx * dy) / det;
        float row = (ax * dy - ay * dx) / det;
        tile = grid->GetTile(static_cast<int>(std::lround(col)), static_cast<int>(std::lround(row)));
    }
    if (tile != nullptr && tile->gameObject()->ActiveInHierarchy()) {
        hit.any = true;
        hit.tile = tile;
    } else if (grid->backPlane) {
        hit.any = true;
    }
    return hit;
}

} // namespace sw
