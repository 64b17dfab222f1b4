#pragma once

#include "core/GameMode.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>

namespace sw {

class MainMenuPanel;
class TextLabel;
class UIImage;

// The local service's leaderboards screen: a family (tabs), one of its modes (a second row of
// tabs), and that mode's ten best victories on this device with the day and time each was won.
class LeaderboardsPanel : public Component {
public:
    struct Row {
        ObjRef row;
        Ref<TextLabel> rank;
        Ref<TextLabel> score;
        Ref<TextLabel> date;
    };
    struct ModeTab {
        ObjRef tab;
        Ref<UIImage> image;
        Ref<TextLabel> label;
    };

    Ref<MainMenuPanel> mainMenuPanel;
    std::array<Ref<UIImage>, 5> familyTabs;
    std::array<ModeTab, 6> modeTabs;
    std::string tabImage;
    std::string selectedTabImage;
    Ref<TextLabel> boardTitle;
    ObjRef table;
    std::array<Row, 10> rows;
    Ref<TextLabel> emptyText;
    GameType family = GameType::CLASSIC;
    GameMode mode = GameMode::CLASSIC_EASY;

    void Show(bool show);
    bool IsUp() const;
    // Bound to the family tabs: that family's first mode.
    void SelectFamily(GameType type);
    // Bound to the mode tabs: the family's mode by its place in the row.
    void SelectMode(int index);
    void Back();

private:
    void Fill();
};

} // namespace sw
