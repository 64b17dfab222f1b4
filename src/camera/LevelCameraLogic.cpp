#include "camera/LevelCameraLogic.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/base/Log.h"
#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "presentation/BackPlane.h"

#include <algorithm>
#include <cmath>

namespace sw {

void LevelCameraLogic::Init() {
    LevelHub* hub = Hub();
    const ConfigUI& ui = *hub->uiConfig;
    Int2 size = hub->State().tileSize;
    auto w = static_cast<float>(size.x);
    auto h = static_cast<float>(size.y);
    // Camera animations run in real time: also under menus, in a pause and at double speed.
    useScaledTime = false;
    float e = ui.zoomMaxExtra * 0.5f;
    leftBound = -e * ui.tileSizeX;
    bottomBound = -e * ui.tileSizeY;
    rightBound = (e + (w + h) / 2) * ui.tileSizeX;
    topBound = (e + (w + h) / 2) * ui.tileSizeY;
    // The centre tile, not half the width and height: they differ on maps that are not square.
    Tile* centre = hub->tileLogic ? hub->tileLogic->centerTile.Get() : nullptr;
    Vec2 start = centre != nullptr ? centre->gameObject()->Position().XY()
                                   : Vec2{(leftBound + rightBound) / 2, (bottomBound + topBound) / 2};
    startPosX = start.x;
    startPosY = start.y;
    zoomStep = ui.zoomStepFactor;
    wheelTime = ui.wheelZoomTime;
    dragTolerance = ui.dragTolerance;
    pressMoveTolerance = ui.pressMoveTolerance;
    doublePressTime = ui.doublePressTime;
    initialised = true;
    UpdateLimits();
    zoomStart = zoomFar;
    ResetCamera();
}

void LevelCameraLogic::UpdateLimits() {
    Camera* c = GetCamera();
    LevelHub* hub = Hub();
    if (c == nullptr || hub == nullptr) {
        return;
    }
    const ConfigUI& ui = *hub->uiConfig;
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
    float aspect = c->Aspect();
    float oldFar = zoomFar, oldClose = zoomClose, oldMin = zoomMin, oldMax = zoomMax;
    // The whole map with its margin, at this screen's shape.
    float fit = std::max((topBound - bottomBound) / 2, (rightBound - leftBound) / (2 * aspect));
    // n tile widths across the shorter side, whichever way the screen is turned: a tile keeps its
    // size on screen when a phone turns, and a landscape desktop sees as far up as a phone across.
    auto across = [&](float n) {
        return n * ui.tileSizeX / (2 * std::min(aspect, 1.f));
    };
    zoomMax = fit;
    zoomMin = across(ui.zoomMinTiles);
    if (zoomMin > zoomMax) {
        // A map smaller than the closest view: the closest view is the whole map.
        Log::Info("Camera: the map fits the closest view; zooming stays at " + std::to_string(zoomMax));
        zoomMin = zoomMax;
    }
    zoomClose = std::min(std::max(across(ui.zoomCloseTiles), zoomMin), zoomMax);
    zoomFar = fit;
    zoomStart = zoomFar;

    // A view or a zoom under way at one of the old limits keeps to that limit.
    auto follow = [&](float v) {
        for (auto [before, now] : {std::pair{oldFar, zoomFar}, std::pair{oldMax, zoomMax},
                                   std::pair{oldClose, zoomClose}, std::pair{oldMin, zoomMin}}) {
            if (std::fabs(v - before) <= 1e-4f * std::max(1.f, before)) {
                return now;
            }
        }
        return v;
    };
    c->orthographicSize = follow(c->orthographicSize);
    if (zoomCamera) {
        targetCameraZoom = follow(targetCameraZoom);
    }

    // The backdrop lies under every view the limits allow: twice the widest view around the
    // bounds' centre, behind the farthest tile.
    if (hub->tileLogic) {
        if (GameObject* plane = hub->tileLogic->backPlane.Get()) {
            if (auto* back = plane->GetComponent<BackPlane>()) {
                float width = 2 * std::max(rightBound - leftBound, 2 * zoomMax * aspect);
                float height = 2 * std::max(topBound - bottomBound, 2 * zoomMax);
                back->Cover({(leftBound + rightBound) / 2, (bottomBound + topBound) / 2}, {width, height},
                            std::floor(10 * topBound) + 10);
            }
        }
    }
    BindCamera();
}

void LevelCameraLogic::LateUpdate() {
    if (initialised && (Screen::Width() != screenWidth || Screen::Height() != screenHeight)) {
        UpdateLimits();
    }
    BaseCamera2D::LateUpdate();
}

void LevelCameraLogic::Press(const std::vector<RaycastHit2D>& hits, int32_t mouseButton, bool) {
    // The right and middle buttons drag, they never press.
    if (mouseButton < -1 || hits.empty()) {
        return;
    }
    GameObject* g = hits.front().gameObject();
    if (g == nullptr) {
        return;
    }
    if (Tile* tile = g->GetComponent<Tile>()) {
        ++tilePresses;
        lastPressedTile = Ref<Tile>(tile);
        tile->Press();
    } else if (auto* back = g->GetComponent<BackPlane>()) {
        back->Press();
    }
}

} // namespace sw
