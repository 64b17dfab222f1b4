/*
 * Turns touches, mouse and wheel into moves and zooms of one orthographic camera, and taps into
 * calls on the listeners under the pointer. LateUpdate drives each frame: it gives the input to
 * one gesture, then follows targets, then advances the timed move and zoom. Gestures go through
 * MoveCamera and ZoomCamera, which either act at once or store a start, a target and a duration
 * for LateUpdate to play. BindCamera then brings the result within the limits, unless a running
 * animation has switched the bounds off.
 */
#include "camera/BaseCamera2D.h"

#include "foundation/BaseInputListener.h"
#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sw {

namespace {

// Eases in and out between 0 and 1: t = 0.25 gives 0.0625 * 2.5 = 0.156, and t = 0.5 gives 0.5.
// Clamping keeps an animation from passing its ends.
float Smoothstep(float t) {
    t = std::min(1.f, std::max(0.f, t));
    return t * t * (3 - 2 * t);
}

// The screen density the tolerances are written for.
constexpr float kReferenceDpi = 96;

} // namespace

float BaseCamera2D::PixelScale() {
    float dpi = Screen::Dpi();
    // A 192 dpi screen gives 2; one at or below 96, or reporting 0, gives 1, so tolerances never
    // shrink.
    return dpi > kReferenceDpi ? dpi / kReferenceDpi : 1.f;
}

void BaseCamera2D::Awake() {
    if (!cam) {
        cam = Ref<Camera>(gameObject()->GetComponent<Camera>());
    }
    ResetCamera();
}

Camera* BaseCamera2D::GetCamera() const {
    return cam.Get();
}

float BaseCamera2D::CurrentZoom() const {
    Camera* c = GetCamera();
    return c != nullptr ? c->orthographicSize : 0.f;
}

Vec2 BaseCamera2D::CurrentPosition() const {
    Camera* c = GetCamera();
    return c != nullptr ? c->gameObject()->Position().XY() : gameObject()->Position().XY();
}

void BaseCamera2D::SetSize(float size) {
    if (Camera* c = GetCamera()) {
        c->orthographicSize = size;
    }
}

void BaseCamera2D::SetPosition(Vec2 p) {
    if (Camera* c = GetCamera()) {
        GameObject* g = c->gameObject();
        g->localPosition = {p.x, p.y, g->localPosition.z};
    }
}

Vec2 BaseCamera2D::WorldDelta(Vec2 fromScreen, Vec2 toScreen) const {
    Camera* c = GetCamera();
    if (c == nullptr) {
        return {};
    }
    Vec3 a = c->ScreenToWorldPoint({fromScreen.x, fromScreen.y, 0});
    Vec3 b = c->ScreenToWorldPoint({toScreen.x, toScreen.y, 0});
    return {b.x - a.x, b.y - a.y};
}

void BaseCamera2D::ResetCamera() {
    // The animations are stopped and the bounds switched on first, since BindCamera below does
    // nothing while either check is off.
    zoomCamera = moveCamera = false;
    zoomCheckBounds = moveCheckBounds = true;
    if (Camera* c = GetCamera()) {
        c->orthographic = true;
        c->orthographicSize = zoomStart;
        SetPosition({startPosX, startPosY});
    }
    BindCamera();
}

void BaseCamera2D::ZoomIn(float n, float time) {
    ZoomCamera(CurrentZoom() - zoomStep * n, time, true);
}

void BaseCamera2D::ZoomOut(float n, float time) {
    ZoomCamera(CurrentZoom() + zoomStep * n, time, true);
}

void BaseCamera2D::ZoomCamera(float newZoom, float time, bool checkBounds) {
    if (!canZoom || !canZoomNow || GetCamera() == nullptr) {
        return;
    }
    if (time != 0) {
        zoomCamera = true;
        zoomCheckBounds = checkBounds;
        // The animation starts from the size on screen now, so a call during a running zoom
        // replaces it without a jump. The target is stored unclamped; with bounds on, BindCamera
        // limits the size on each frame.
        oldCameraZoom = CurrentZoom();
        targetCameraZoom = newZoom;
        zoomTime = 0;
        zoomTotalTime = time;
    } else {
        zoomCamera = false;
        zoomCheckBounds = true;
        SetSize(newZoom);
    }
    BindCamera();
}

void BaseCamera2D::MoveCamera(Vec2 newPos, float time, bool checkBounds) {
    if (!canMove || !canMoveNow || GetCamera() == nullptr) {
        return;
    }
    if (time != 0) {
        moveCamera = true;
        moveCheckBounds = checkBounds;
        oldCameraPos = CurrentPosition();
        targetCameraPos = newPos;
        moveTime = 0;
        moveTotalTime = time;
    } else {
        moveCamera = false;
        moveCheckBounds = true;
        SetPosition(newPos);
    }
    BindCamera();
}

void BaseCamera2D::BindCamera() {
    Camera* c = GetCamera();
    // Either animation running without bounds suspends them for both position and size.
    if (c == nullptr || !zoomCheckBounds || !moveCheckBounds || (!boundZoom && !boundX && !boundY)) {
        return;
    }
    if (boundZoom) {
        // Crossed limits favour the upper one rather than meaning nothing.
        c->orthographicSize = std::min(std::max(c->orthographicSize, zoomMin), zoomMax);
    }
    // The size must be settled first, because Bounded works out the view's half extents from it.
    SetPosition(Bounded(CurrentPosition()));
}

Vec2 BaseCamera2D::Bounded(Vec2 p) const {
    const Camera* c = GetCamera();
    if (c == nullptr) {
        return p;
    }
    // With bounds 0 to 20 and a half extent of 5, a centre at 2 moves to 5 and one at 18 to 15.
    // With a half extent of 12 the view cannot fit, so the centre becomes 10.
    auto bind = [](float& v, float half, float low, float high) {
        float m = (high - low) / 2;
        if (half > m) {
            v = low + m; // a view wider than the bounds is centred between them
        } else if (v - half < low) {
            v = low + half;
        } else if (v + half > high) {
            v = high - half;
        }
    };
    if (boundX) {
        bind(p.x, c->orthographicSize * c->Aspect(), leftBound, rightBound);
    }
    if (boundY) {
        bind(p.y, c->orthographicSize, bottomBound, topBound);
    }
    return p;
}

void BaseCamera2D::FollowTargets() {
    Camera* c = GetCamera();
    if ((!followX && !followY) || c == nullptr) {
        return;
    }
    bool any = false;
    Vec2 lo, hi;
    for (const FollowTarget& f : players) {
        GameObject* g = f.target.Get();
        if (g == nullptr || !f.playing || f.dead) {
            continue;
        }
        Vec2 p = g->Position().XY();
        lo = any ? Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)} : p;
        hi = any ? Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)} : p;
        any = true;
    }
    if (!any) {
        return;
    }
    Vec2 centre = CurrentPosition();
    float size = c->orthographicSize;
    // An axis that is not followed keeps its present size here, so following one axis can widen
    // the view but not narrow it.
    float sizeX = size, sizeY = size;
    if (followX) {
        // Targets at x 0 and 10 with a margin of 3 span -3 to 13: the centre is 5, and at an
        // aspect of 2 the size needed is 16 / 2 / 2 = 4.
        float a = lo.x - followMargin, b = hi.x + followMargin;
        centre.x = (a + b) / 2;
        sizeX = (b - a) / c->Aspect() / 2;
    }
    if (followY) {
        float a = lo.y - followMargin, b = hi.y + followMargin;
        centre.y = (a + b) / 2;
        sizeY = (b - a) / 2;
    }
    // The larger size wins so that the targets fit on both axes.
    SetSize(std::max(sizeX, sizeY));
    SetPosition(centre);
    BindCamera();
}

bool BaseCamera2D::CheckPinch() {
    if (Input::TouchCount() < 2) {
        pinchFingers[0] = pinchFingers[1] = -1;
        return false;
    }
    // Ends any press, so the finger left after a pinch neither taps nor drags until a new touch
    // begins.
    pressed = false;
    Touch a = Input::GetTouch(0);
    Touch b = Input::GetTouch(1);
    float d = Vec2::Distance(a.position, b.position);
    // A new pair of fingers starts from its own distance: the one lifted and the one put down
    // since the last frame must not count as a pinch.
    bool newPair = a.fingerId != pinchFingers[0] || b.fingerId != pinchFingers[1];
    if (newPair || a.phase == TouchPhase::BEGAN || b.phase == TouchPhase::BEGAN) {
        pinchDistance = d;
        pinchFingers[0] = a.fingerId;
        pinchFingers[1] = b.fingerId;
    } else if (a.phase == TouchPhase::MOVED || b.phase == TouchPhase::MOVED) {
        if (d != pinchDistance && d > 0 && pinchDistance > 0) {
            // Fingers spreading from 100 to 200 pixels give 0.5, which turns a size of 6 into 3.
            // The stored distance is renewed each time, so the next ratio holds only the new
            // change.
            float ratio = pinchDistance / d;
            pinchDistance = d;
            Pinch(ratio, (a.position + b.position) * 0.5f);
        }
    }
    return true;
}

// Reads the world point under the fingers before and after the zoom and moves the camera by the
// difference: if it went from x 10 to x 8, the camera moves by 2. The zoom must be immediate, or
// the second reading would still see the old size. The bounds may still shift the result.
void BaseCamera2D::Pinch(float ratio, Vec2 middle) {
    Camera* c = GetCamera();
    if (c == nullptr) {
        return;
    }
    Vec3 before = c->ScreenToWorldPoint({middle.x, middle.y, 0});
    ZoomCamera(c->orthographicSize * ratio, 0, true);
    Vec3 after = c->ScreenToWorldPoint({middle.x, middle.y, 0});
    MoveCamera(CurrentPosition() + Vec2{before.x - after.x, before.y - after.y}, 0, true);
}

bool BaseCamera2D::CheckWheel() {
    float delta = Input::MouseScrollDelta();
    if (delta == 0) {
        return false;
    }
    Wheel(std::min(1.f, std::max(-1.f, delta)));
    return true;
}

void BaseCamera2D::Wheel(float value) {
    // A positive value zooms in. A notch during a running zoom restarts it from the size reached
    // so far.
    ZoomCamera(CurrentZoom() - zoomStep * value, wheelTime, true);
}

void BaseCamera2D::Drag(Vec2 value) {
    // The camera goes against the pointer, so the map seems to stick to it: a drag of 3 units to
    // the right moves the camera 3 to the left.
    MoveCamera(CurrentPosition() - value, 0, true);
}

// Follows one pointer from press to release and returns true when it used the frame, which keeps
// the wheel out of it. Touches take precedence over the mouse. Movement is handled before the
// release, so a final step of a drag still counts and rules out a tap.
bool BaseCamera2D::CheckPress() {
    bool down = false, up = false, cancelled = false;
    int32_t pointer = 0;
    Vec2 point;
    int touches = Input::TouchCount();
    if (touches > 0) {
        if (touches != 1) {
            pressed = false;
            return false;
        }
        Touch t = Input::GetTouch(0);
        down = t.phase == TouchPhase::BEGAN;
        up = t.phase == TouchPhase::ENDED;
        cancelled = t.phase == TouchPhase::CANCELED;
        pointer = t.fingerId;
        point = t.position;
    } else {
        int button = -1;
        for (int b = 0; b < 3 && button < 0; ++b) {
            // A button just released counts too, so that the release frame gets through to end the
            // press. The lowest button number wins when several are down.
            if (Input::GetMouseButton(b) || Input::GetMouseButtonUp(b)) {
                button = b;
            }
        }
        if (button < 0) {
            pressed = false;
            return false;
        }
        down = Input::GetMouseButtonDown(button);
        up = Input::GetMouseButtonUp(button);
        pointer = -1 - button;
        point = Input::MousePosition();
    }
    if (cancelled) {
        // The system took the finger (a call, a gesture of its own): never a tap.
        pressed = false;
        return false;
    }
    if (down) {
        dragFingerId = pointer;
        downPos = dragStartPos = point;
        pressed = true;
        hasMoved = hasDragged = false;
    } else if (!pressed) {
        return false;
    }
    // The gesture belongs to the pointer that began it; another one taking over ends it rather
    // than making the view jump.
    if (pointer != dragFingerId) {
        pressed = false;
        return false;
    }
    float scale = PixelScale();
    float moveTolerance = pressMoveTolerance * scale;
    // The test for d > 0 matters with a tolerance of 0: a still pointer is then no move, while the
    // slightest travel is. Once set, the flag stays until the next press, so coming back to the
    // start does not make a tap.
    if (float d = Vec2::Distance(point, downPos); d > 0 && d >= moveTolerance) {
        hasMoved = true;
    }
    bool stepped = false;
    if (canDrag && canDragNow) {
        float tolerance = dragTolerance * scale;
        Vec2 to = point;
        bool step = hasDragged;
        if (!hasDragged) {
            float d = Vec2::Distance(point, dragStartPos);
            // With a tolerance of 10 and a first travel of 25 pixels, the map scrolls by 15. Later
            // steps use the full travel since the previous one.
            if (d >= tolerance && d > 0) {
                // The tolerance itself is not scrolled: the map starts to move from there.
                to = point - (point - dragStartPos) * (tolerance / d);
                step = true;
            }
        }
        if (step) {
            Vec2 delta = WorldDelta(dragStartPos, to);
            if (delta.x != 0 || delta.y != 0) {
                Drag(delta);
            }
            hasDragged = true;
            dragStartPos = point;
            stepped = true;
        }
    }
    if (!up) {
        return stepped;
    }
    pressed = false;
    if (hasMoved || hasDragged || !canPress || !canPressNow) {
        return stepped;
    }
    Camera* c = GetCamera();
    if (c == nullptr) {
        return true;
    }
    std::vector<RaycastHit2D> hits = Physics2D::GetRayIntersectionAll(c->ScreenPointToRay(point));
    if (hits.empty()) {
        return true;
    }
    if (canDoublePress) {
        auto now = static_cast<float>(Engine::Get().GetTime().unscaledTime);
        // Unscaled time keeps the interval the same at any game speed. The very low initial
        // lastPressTime stops the first press from counting as double, while a quick third press
        // counts as double again.
        bool doublePress =
            now - lastPressTime < doublePressTime && Vec2::Distance(downPos, lastPressPos) < moveTolerance;
        Press(hits, pointer, doublePress);
        lastPressTime = now;
        lastPressPos = downPos;
    } else {
        Press(hits, pointer, false);
    }
    return true;
}

// Every willing listener under the pointer gets the press, not just the first hit.
void BaseCamera2D::Press(const std::vector<RaycastHit2D>& hits, int32_t, bool doublePress) {
    for (const RaycastHit2D& hit : hits) {
        GameObject* g = hit.gameObject();
        auto* listener = g != nullptr ? g->GetComponent<BaseInputListener>() : nullptr;
        if (listener != nullptr && listener->ShouldReactToInput()) {
            listener->Press(doublePress);
        }
    }
}

void BaseCamera2D::LateUpdate() {
    if (rayBlocked || !canInteract || !canInteractNow || GetCamera() == nullptr) {
        // Dropping the press here means that a pointer held down while input is blocked cannot tap
        // or drag afterwards without a new press.
        pressed = false;
    } else if (canPinch && canPinchNow && CheckPinch()) {
        // the two fingers had the frame
    } else if (((canPress && canPressNow) || (canDrag && canDragNow)) && CheckPress()) {
        // a press or a drag had it
    } else if (canWheel && canWheelNow) {
        CheckWheel();
    }
    // The block lasts for one frame, so whoever needs it longer must set it again before each
    // LateUpdate.
    rayBlocked = false;
    // Following comes before the animations, so a timed move or zoom under way overrides what it
    // sets.
    FollowTargets();

    const Time& clock = Engine::Get().GetTime();
    float dt = useScaledTime ? clock.deltaTime : clock.unscaledDeltaTime;
    if (moveCamera) {
        moveTime += dt;
        if (moveTime >= moveTotalTime) {
            SetPosition(targetCameraPos);
            moveCamera = false;
            // With the bounds back on, BindCamera below pulls a finished unbounded move inside the
            // limits, unless an unbounded zoom is still running.
            moveCheckBounds = true;
        } else {
            SetPosition(oldCameraPos +
                        (targetCameraPos - oldCameraPos) * Smoothstep(moveTime / moveTotalTime));
        }
    } else if (!zoomCamera) {
        // With no animation running there is nothing left to bind: immediate moves, zooms and
        // following have already called BindCamera.
        return;
    }
    if (zoomCamera) {
        zoomTime += dt;
        if (zoomTotalTime <= zoomTime) {
            SetSize(targetCameraZoom);
            zoomCamera = false;
            zoomCheckBounds = true;
        } else {
            SetSize(oldCameraZoom +
                    (targetCameraZoom - oldCameraZoom) * Smoothstep(zoomTime / zoomTotalTime));
        }
    }
    // One call after both steps binds the position against the new size.
    BindCamera();
}

} // namespace sw
