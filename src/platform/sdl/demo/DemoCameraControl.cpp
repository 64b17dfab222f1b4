/*
 * Reads touches and the mouse once per update and turns them into camera moves and zooms. Two
 * fingers take precedence over one, and a touch of either kind ends the update before the mouse is
 * read. Drags and zooms both compare world points under screen positions, so the map keeps to the
 * pointer at whatever zoom.
 */
#include "platform/sdl/demo/DemoCameraControl.h"

#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cstdio>

namespace sw {

// Changes the size, then shifts the camera by however far the world point under `screen` moved. If
// that point was at x = 2 and is at x = 1 after the zoom, the camera moves by +1. At a size limit
// the points agree and nothing shifts. Needs a Camera on the object, which Update checks.
void DemoCameraControl::ZoomAbout(Vec2 screen, float newSize) {
    auto* cam = gameObject()->GetComponent<Camera>();
    Vec3 before = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    cam->orthographicSize = std::clamp(newSize, minSize, maxSize);
    Vec3 after = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    gameObject()->localPosition += Vec3{before.x - after.x, before.y - after.y, 0};
}

void DemoCameraControl::Update() {
    auto* cam = gameObject()->GetComponent<Camera>();
    if (cam == nullptr) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::ESCAPE)) {
        Application::Quit();
    }
    auto moveBy = [&](Vec2 from, Vec2 to) {
        Vec3 a = cam->ScreenToWorldPoint({from.x, from.y, 0});
        Vec3 b = cam->ScreenToWorldPoint({to.x, to.y, 0});
        // Subtracted, because the camera must go against the drag for the map to follow it.
        gameObject()->localPosition -= Vec3{b.x - a.x, b.y - a.y, 0};
    };
    if (Input::TouchCount() >= 2) {
        Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        float d = Vec2::Distance(t0.position, t1.position);
        Vec2 mid = (t0.position + t1.position) * 0.5f;
        // A new finger or a fresh pinch only sets the distance to compare with, so the zoom
        // doesn't jump.
        if (t0.phase == TouchPhase::BEGAN || t1.phase == TouchPhase::BEGAN || pinchDistance <= 0) {
            pinchDistance = d;
        } else if (d > 0) {
            // Fingers spreading from 100 to 200 pixels halve the size, which zooms in.
            ZoomAbout(mid, cam->orthographicSize * pinchDistance / d);
            pinchDistance = d;
        }
        // The finger left after a pinch doesn't drag until a new touch begins.
        dragging = false;
        return;
    }
    pinchDistance = 0;
    if (Input::TouchCount() == 1) {
        Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::BEGAN) {
            // Decided once, at the press: a drag begun on the map goes on across the interface.
            dragging = !EventSystem::IsPointerOverInterface(t.fingerId);
            last = t.position;
        } else if (dragging) {
            moveBy(last, t.position);
            last = t.position;
        }
        if (t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED) {
            dragging = false;
        }
        return;
    }
    Vec2 mouse = Input::MousePosition();
    for (int b = 0; b < 3 && !dragging; ++b) {
        if (Input::GetMouseButtonDown(b) && !EventSystem::IsPointerOverInterface()) {
            dragging = true;
            dragButton = b;
            last = mouse;
        }
    }
    if (dragging) {
        // Moves before testing the release, so the last stretch of the drag counts.
        moveBy(last, mouse);
        last = mouse;
        if (!Input::GetMouseButton(dragButton)) {
            dragging = false;
            Vec3 p = gameObject()->localPosition;
            // The window tests read these lines.
            std::printf("demo: dragged to %.3f %.3f\n", p.x, p.y);
            std::fflush(stdout);
        }
    }
    float wheel = Input::MouseScrollDelta();
    if (wheel != 0 && !EventSystem::IsPointerOverInterface()) {
        // One notch at the default step takes size 4 to 3.52; beyond three notches per update
        // nothing is added.
        ZoomAbout(mouse, cam->orthographicSize * (1 - wheelStep * std::clamp(wheel, -3.f, 3.f)));
        std::printf("demo: zoomed to %.3f\n", cam->orthographicSize);
        std::fflush(stdout);
    }
}

} // namespace sw
