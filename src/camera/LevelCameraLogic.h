#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

// The level's camera controller: timed, smoothed moves and zooms. Gestures and bounds come with
// the camera and input work.
class LevelCameraLogic : public Component {
public:
    float zoomMin = 2;
    float zoomMax = 20;
    float zoomClose = 4;
    float zoomFar = 12;
    bool rayBlocked = false;

    void ResetCamera();
    void ZoomCamera(float newZoom, float time, bool checkBounds);
    void MoveCamera(Vec2 newPos, float time, bool checkBounds);
    float CurrentZoom() const;
    Vec2 CurrentPosition() const;

protected:
    void LateUpdate() override;

private:
    struct Motion {
        bool active = false;
        float from = 0, to = 0;
        Vec2 fromPos, toPos;
        float time = 0, length = 0;
    };
    Motion zoom;
    Motion move;
};

} // namespace sw
