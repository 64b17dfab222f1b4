#pragma once

#include "core/GameMode.h"
#include "persistence/SettingsGameModeData.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"
#include "text/TextTranslation.h"

#include <string>

namespace sw {

class Button;
class GameModePanel;
class MainMenuPanel;
class TextLabel;
class UIImage;
class UnlockEffect;

// One mode on the mode screen: its name, its icon or a lock, and its three medal marks (won,
// altars, time) dimmed until earned. The first time the classic normal mode opens, its lock
// gives way to its icon with a glow. The button's object takes the mode's name while shown.
class GameModeButton : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    Ref<GameModePanel> gameModePanel;
    Ref<Button> button;
    ObjRef completedObject;
    ObjRef bonus1Object;
    ObjRef bonus2Object;
    Ref<UIImage> iconImage;
    std::string iconSprite;
    Ref<UnlockEffect> unlockEffect;
    Ref<TextLabel> nameText;
    GameMode gameMode = GameMode::CLASSIC_EASY;
    SettingsGameModeData gameModeData;

    // The name on a mode's button: the difficulty, or the challenge's number.
    static TextTranslation ButtonName(GameMode mode);

    void Show(GameMode mode);
    void Select();
    void SetBackground(const std::string& sprite);

private:
    Routine UnlockMode();
    void SetMarksAlpha(bool fromRecord);
};

} // namespace sw
