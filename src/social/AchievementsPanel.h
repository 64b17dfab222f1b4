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
//
// On a wide screen the modes stand side by side, each medal over its caption and day; on a
// screen taller than wide they stack in one column, each medal beside its caption and day, so that
// the six challenges keep readable text on a phone.
class AchievementsPanel : public SocialScreenPanel {
public:
    // A medal shown but not earned.
    static constexpr float kUnearnedAlpha = 0.3f;

    struct ModeCell {
        ObjRef cell;
        Ref<TextLabel> name;
        std::array<Ref<UIImage>, 3> medals;
        std::array<Ref<TextLabel>, 3> captions;
        std::array<Ref<TextLabel>, 3> dates;
    };

    // Enough for the challenges' six.
    std::array<ModeCell, 6> modes;
    Ref<TextLabel> progressText;
    Ref<MenuGrid> modeGrid;
    // The tallest a mode's cell grows, side by side (no limit: one family's row spreads over the
    // height the challenges' two rows take) and stacked.
    float wideCellHeight = 0;
    float narrowCellHeight = 200;

    // Whether the modes are laid out stacked (a screen taller than wide).
    bool Narrow() const { return narrow; }

protected:
    void Update() override;

private:
    void Fill() override;
    // Places the cells' parts for the screen's shape.
    void Place(bool narrowScreen);
    bool ScreenIsNarrow() const;

    bool placed = false;
    bool narrow = false;
};

} // namespace sw
