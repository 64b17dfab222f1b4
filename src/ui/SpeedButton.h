#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class UIImage;

// The HUD's double-speed button: dimmed while the game runs at double speed, with a mark
// (`speedActiveObject`) that comes and goes with its transition.
class SpeedButton : public Component {
public:
    Ref<UIImage> image;
    ObjRef speedActiveObject;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideMarkAtOnce();
};

} // namespace sw
