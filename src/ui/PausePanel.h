#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class TextLabel;

// The panel over a paused level: the mode's objectives and the time played, sound and music, and
// the ways on: Continue (the one way back that works with touch alone), Save and quit to the main
// menu, and Restart after a question. It comes with the pause button, which saves first.
class PausePanel : public Component {
public:
    Ref<TextLabel> objectiveText;
    Ref<TextLabel> bonusObjectiveText1;
    Ref<TextLabel> bonusObjectiveText2;
    Ref<TextLabel> soundButtonText;
    Ref<TextLabel> musicButtonText;
    Ref<TextLabel> gameTime;
    ObjRef confirmPanel;

    void Show(bool show);
    // Up and not on its way out.
    bool IsShown() const;
    // Back to the game.
    void ContinueButton();
    void SoundButton();
    void MusicButton();
    void SaveQuitButton();
    void RestartGameButton();
    void RestartGameCancel();
    void RestartGameConfirm();

private:
    void UpdateSoundLabels();
};

} // namespace sw
