#pragma once

#include "core/GameMode.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>

namespace sw {

class MainMenuPanel;
class MenuGrid;
class TextLabel;
class UIImage;

// The local service's achievements screen: a family at a time (tabs), each of its modes with its
// three medals (completed, altars, time) and the day each was earned, and how many of the 45 are
// earned. Opened from the first menu, back to it.
class AchievementsPanel : public Component {
public:
    // A medal shown but not earned.
    static constexpr float kUnearnedAlpha = 0.3f;

    struct ModeCell {
        ObjRef cell;
        Ref<TextLabel> name;
        std::array<Ref<UIImage>, 3> medals;
        std::array<Ref<TextLabel>, 3> dates;
    };

    Ref<MainMenuPanel> mainMenuPanel;
    // By GameType: the tab's background, the selected one in `selectedTab`.
    std::array<Ref<UIImage>, 5> familyTabs;
    std::string tabImage;
    std::string selectedTabImage;
    // Enough for the challenges' six.
    std::array<ModeCell, 6> modes;
    Ref<TextLabel> progressText;
    // The modes' grid, and whether it stacks them (a narrow screen): one column for a family of
    // three, two for the six challenges.
    Ref<MenuGrid> modeGrid;
    bool stacked = false;
    GameType family = GameType::CLASSIC;

    void Show(bool show);
    bool IsUp() const;
    // Bound to the tabs.
    void SelectFamily(GameType type);
    // Bound to the back button: the first menu again.
    void Back();

private:
    void Fill();
};

} // namespace sw
