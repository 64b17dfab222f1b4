#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace sw {

class Camera;

// A reusable controller of one orthographic 2D camera: pointer input becomes camera motion (a
// drag with one finger or a mouse button, a pinch with two fingers, the wheel) and presses on
// what lies under the pointer (with double presses); the rest of the game asks for timed,
// smoothed moves and zooms; the view is kept within bounds.
//
// At most one kind of input is handled per frame, in this order: blocked, pinch, press or drag,
// wheel. Every gesture needs both its setting (`canDrag`, …), fixed with the scene, and its switch
// for this frame (`canDragNow`, …), which the interface sets.
class BaseCamera2D : public Component {
public:
    struct FollowTarget {
        ObjRef target;
        bool playing = true;
        bool dead = false;
    };

    Ref<Camera> cam;
    bool useScaledTime = true;
    bool canInteract = true;
    bool followX = false;
    bool followY = false;
    std::vector<FollowTarget> players;
    // World units kept around the followed targets on every side.
    float followMargin = 3;
    bool canMove = true;
    bool boundX = false;
    float leftBound = 0;
    float rightBound = 0;
    bool boundY = false;
    float bottomBound = 0;
    float topBound = 0;
    float startPosX = 0;
    float startPosY = 0;
    bool canDrag = true;
    // Pointer travel before a drag starts, in pixels of a 96 dpi screen (denser screens scale it).
    float dragTolerance = 0;
    bool canZoom = true;
    bool boundZoom = false;
    float zoomMin = 1;
    float zoomStart = 5;
    float zoomMax = 10;
    float zoomStep = 1;
    // Seconds over which one wheel notch zooms.
    float wheelTime = 0.1f;
    bool canWheel = true;
    bool canPinch = true;
    bool canPress = true;
    // Travel (96 dpi pixels) beyond which a press is no longer a tap; also how close two taps lie
    // to make a double press.
    float pressMoveTolerance = 0;
    bool canDoublePress = false;
    float doublePressTime = 0.3f;
    bool rayBlocked = false;
    bool canMoveNow = true;
    bool canDragNow = true;
    bool canZoomNow = true;
    bool canWheelNow = true;
    bool canPinchNow = true;
    bool canPressNow = true;
    bool canInteractNow = true;

    Vec2 downPos;
    Vec2 dragStartPos;
    int32_t dragFingerId = 0;
    bool pressed = false;
    bool hasMoved = false;
    bool hasDragged = false;
    float pinchDistance = 0;
    // The two fingers `pinchDistance` was measured between.
    int32_t pinchFingers[2] = {-1, -1};

    bool zoomCamera = false;
    bool zoomCheckBounds = true;
    float targetCameraZoom = 0;
    float oldCameraZoom = 0;
    float zoomTime = 0;
    float zoomTotalTime = 0;
    bool moveCamera = false;
    bool moveCheckBounds = true;
    Vec2 targetCameraPos;
    Vec2 oldCameraPos;
    float moveTime = 0;
    float moveTotalTime = 0;
    float lastPressTime = -1e9f;
    Vec2 lastPressPos;

    virtual void ZoomIn(float n, float time);
    virtual void ZoomOut(float n, float time);
    // With `time` 0 at once (bounds back on), else animated; nothing unless zooming is allowed.
    virtual void ZoomCamera(float newZoom, float time, bool checkBounds);
    virtual void MoveCamera(Vec2 newPos, float time, bool checkBounds);
    virtual void BindCamera();
    // Where the bounds would put the view centred on `p` at its present size.
    Vec2 Bounded(Vec2 p) const;
    virtual void FollowTargets();
    virtual bool CheckPinch();
    virtual bool CheckPress();
    virtual bool CheckWheel();
    // `ratio` multiplies the size (the old finger distance over the new); the world point under
    // `middle` stays where it is on the screen.
    virtual void Pinch(float ratio, Vec2 middle);
    virtual void Wheel(float value);
    virtual void Drag(Vec2 value);
    // `mouseButton`: the finger id (0 or more), or -1 left, -2 right, -3 middle mouse button.
    virtual void Press(const std::vector<RaycastHit2D>& hits, int32_t mouseButton, bool doublePress);

    void ResetCamera();
    bool IsMoving() const { return moveCamera; }
    bool IsZooming() const { return zoomCamera; }
    float CurrentZoom() const;
    Vec2 CurrentPosition() const;
    // The tolerances are given for a 96 dpi screen: a finger's wobble covers more pixels on a
    // dense one.
    static float PixelScale();

protected:
    void Awake() override;
    void LateUpdate() override;

    Camera* GetCamera() const;
    void SetSize(float size);
    void SetPosition(Vec2 p);
    // The world vector between two screen points at the current view.
    Vec2 WorldDelta(Vec2 fromScreen, Vec2 toScreen) const;
};

} // namespace sw
