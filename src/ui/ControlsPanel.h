#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <string>

namespace sw {

class MainMenuPanel;
class TextLabel;
class UIImage;

// The choice between the touch layout and the mouse-and-keyboard layout of the interface. A
// choice is only applied by the apply button, which stays disabled until one is pressed.
class ControlsPanel : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    ObjRef selectControlsButton;
    ObjRef selectControlsButtonImage;
    Ref<TextLabel> selectControlsButtonText;
    Ref<TextLabel> controlsDescription;
    Ref<UIImage> controlsPcButtonImage;
    Ref<UIImage> controlsMobileButtonImage;
    std::string unselectedControlImage;
    std::string selectedControlImage;
    bool selectControlsButtonEnabled = false;
    // The choice not yet applied.
    bool mobileInterfaceTemp = false;

    void Show(bool show);
    void SetSelectControlsButtonEnabled(bool enabled);
    void SelectControlsMobile();
    void SelectControlsPC();
    void SelectControls();

private:
    void Mark(bool mobile);
    void Describe(bool mobile, bool skipWait);
};

} // namespace sw
