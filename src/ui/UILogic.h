#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class CanvasLogic;
class LevelCameraLogic;

// The screen interface as a whole: which canvas is in use, which gestures the map accepts, and
// the pause while a menu lies over a running level.
class UILogic : public Component {
public:
    Ref<CanvasLogic> mobileCanvas;
    Ref<CanvasLogic> pcCanvas;
    Ref<LevelCameraLogic> cameraLogic;
    Ref<CanvasLogic> canvas;
    bool canvasSet = false;

    void Init();
    void SetCanvas(bool change);
    void BlockRaycast();

    void ZoomMax(float speed);
    void ZoomClose(float speed);
    void ZoomMinOnSage(float speed);
    void ZoomFarAndCenter(float speed);
    void CenterCamera(float speed);
    void CenterOnSage(float speed);

protected:
    void Update() override;
};

} // namespace sw
