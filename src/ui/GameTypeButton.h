#pragma once

#include "core/GameMode.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class GameTypePanel;
class MainMenuPanel;
class TextLabel;
class UIImage;

// One family on the family screen: its logo and name, a lock while its first mode is not open,
// the share of its medals earned, and a medal when all are. The first time a family opens, its
// lock goes with a sound.
class GameTypeButton : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    Ref<GameTypePanel> gameTypePanel;
    ObjRef lockIcon;
    ObjRef medalIcon;
    Ref<TextLabel> percentText;
    // The logo, dimmed while the family is locked.
    Ref<UIImage> logo;
    GameType gameType = GameType::CLASSIC;
    bool unlocked = false;

    void Show(GameType type);
    void Select();

private:
    Routine UnlockGameType();
    void Dim(bool dim);
};

} // namespace sw
