#pragma once

#include "core/GameMode.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>

namespace sw {

class GameModeButton;
class MainMenuPanel;
class TextLabel;
class UIImage;

// The choice of a mode within the family chosen on the family screen: its buttons with their
// medals and locks, the selected mode's objectives or why it is locked, and the play button.
class GameModePanel : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    ObjRef gameModeSelectButton;
    ObjRef gameModeSelectButtonImage;
    Ref<TextLabel> gameModeSelectButtonText;
    Ref<GameModeButton> easyButton_three;
    Ref<GameModeButton> normalButton_three;
    Ref<GameModeButton> hardButton_three;
    Ref<GameModeButton> normalButton_two;
    Ref<GameModeButton> hardButton_two;
    Ref<GameModeButton> challenge1Button;
    Ref<GameModeButton> challenge2Button;
    Ref<GameModeButton> challenge3Button;
    Ref<GameModeButton> challenge4Button;
    Ref<GameModeButton> challenge5Button;
    Ref<GameModeButton> challenge6Button;
    ObjRef descriptionPanel;
    std::string gameModeLockedIcon;
    std::string unselectedModeImage;
    std::string selectedModeImage;
    // The modes' icons by family (GameType order): the two-button row serves three families.
    std::array<std::string, 5> familyIcons;
    Ref<TextLabel> gameModeObjective1Text;
    Ref<TextLabel> gameModeObjective2Text;
    Ref<TextLabel> gameModeObjective3Text;
    Ref<TextLabel> gameModeLockedText;
    // The family's name above the buttons.
    Ref<TextLabel> titleText;
    bool gameModeSelectButtonEnabled = false;
    GameMode selectedGameMode = GameMode::CLASSIC_EASY;

    void Show(bool show);
    void HideAllButtons();
    void UnselectAllButtons();
    void SelectGameMode(GameMode gameMode, bool unlocked);
    void SetGameModeSelectButtonEnabled(bool enable);
    // Plays the selected mode: zooms into the map behind the menu when it was made for that mode,
    // otherwise rebuilds the level for it.
    void SelectGameModeAndPlay();
    // The mode's button while the screen shows it, or nullptr.
    GameModeButton* ButtonOf(GameMode mode) const;
};

} // namespace sw
