#pragma once

#include "social/SocialScreenPanel.h"

#include <array>
#include <string>

namespace sw {

class TextLabel;
class UIImage;

// The local service's leaderboards screen: a family (tabs), one of its modes (a second row of
// tabs), and that mode's ten best victories on this device with the day and time each was won.
class LeaderboardsPanel : public SocialScreenPanel {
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

    std::array<ModeTab, 6> modeTabs;
    Ref<TextLabel> boardTitle;
    ObjRef table;
    std::array<Row, 10> rows;
    Ref<TextLabel> emptyText;
    GameMode mode = GameMode::CLASSIC_EASY;

    // Bound to the family tabs: that family's first mode.
    void SelectFamily(GameType type) override;
    // Bound to the mode tabs: the family's mode by its place in the row.
    void SelectMode(int index);

private:
    void OnShow() override;
    void Fill() override;
};

} // namespace sw
