#include "camera/LevelCameraLogic.h"

#include "platform/draw/Camera.h"
#include "platform/scene/Engine.h"

#include "platform/scene/GameObject.h"
#include <algorithm>

namespace sw {

namespace {
float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
} // namespace

float LevelCameraLogic::CurrentZoom() const {
    Camera* cam = gameObject()->GetComponent<Camera>();
    return cam != nullptr ? cam->orthographicSize : 0.f;
}

Vec2 LevelCameraLogic::CurrentPosition() const {
    return gameObject()->Position().XY();
}

void LevelCameraLogic::ResetCamera() {
    zoom.active = move.active = false;
    rayBlocked = false;
}

void LevelCameraLogic::ZoomCamera(float newZoom, float time, bool checkBounds) {
    if (checkBounds) {
        newZoom = std::clamp(newZoom, zoomMin, zoomMax);
    }
    Camera* cam = gameObject()->GetComponent<Camera>();
    if (cam == nullptr) {
        return;
    }
    if (time <= 0) {
        cam->orthographicSize = newZoom;
        zoom.active = false;
        return;
    }
    zoom = {true, cam->orthographicSize, newZoom, {}, {}, 0, time};
}

void LevelCameraLogic::MoveCamera(Vec2 newPos, float time, bool checkBounds) {
    (void)checkBounds;
    GameObject* g = gameObject();
    if (time <= 0) {
        g->localPosition = {newPos.x, newPos.y, g->localPosition.z};
        move.active = false;
        return;
    }
    move = {true, 0, 0, g->localPosition.XY(), newPos, 0, time};
}

void LevelCameraLogic::LateUpdate() {
    // Camera moves run on real time: they play under menus too.
    float dt = Engine::Get().GetTime().unscaledDeltaTime;
    if (zoom.active) {
        zoom.time += dt;
        float t = Smooth(zoom.time / zoom.length);
        if (Camera* cam = gameObject()->GetComponent<Camera>()) {
            cam->orthographicSize = zoom.from + (zoom.to - zoom.from) * t;
        }
        zoom.active = zoom.time < zoom.length;
    }
    if (move.active) {
        move.time += dt;
        float t = Smooth(move.time / move.length);
        GameObject* g = gameObject();
        Vec2 p = move.fromPos + (move.toPos - move.fromPos) * t;
        g->localPosition = {p.x, p.y, g->localPosition.z};
        move.active = move.time < move.length;
    }
}

} // namespace sw
