#pragma once

#include "social/SocialScreenPanel.h"

#include <array>
#include <string>

namespace sw {

class MenuGrid;
class TextLabel;
class UIImage;

// The local service's achievements screen: a family at a time (tabs), each of its modes with its
// three medals (completed, altars, time) and the day each was earned, and how many of the 45 are
// earned. Opened from the first menu, back to it.
class AchievementsPanel : public SocialScreenPanel {
public:
    // A medal shown but not earned.
    static constexpr float kUnearnedAlpha = 0.3f;

    struct ModeCell {
        ObjRef cell;
        Ref<TextLabel> name;
        std::array<Ref<UIImage>, 3> medals;
        std::array<Ref<TextLabel>, 3> dates;
    };

    // Enough for the challenges' six.
    std::array<ModeCell, 6> modes;
    Ref<TextLabel> progressText;
    // The modes' grid, and whether it stacks them (a narrow screen): one column for a family of
    // three, two for the six challenges.
    Ref<MenuGrid> modeGrid;
    bool stacked = false;

private:
    void Fill() override;
};

} // namespace sw
