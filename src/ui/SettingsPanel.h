#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class MainMenuPanel;
class TextLabel;

// The options inside the main menu: sound, music, full screen (desktop), and the ways to the
// controls and language screens. Its labels are in capitals.
class SettingsPanel : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    Ref<TextLabel> soundButtonText;
    Ref<TextLabel> musicButtonText;
    ObjRef controlsButton;
    ObjRef resolutionButton;
    Ref<TextLabel> resolutionText;

    void Show(bool show);
    void UpdateResolutionText();
    // The sound and music labels from the settings record.
    void UpdateSoundLabels();
    void SoundButton();
    void MusicButton();
    void ChangeResolution();

private:
    Routine DelayedResolutionText();
};

} // namespace sw
