/*
 * Arranges the HUD by arithmetic on the element sizes. Place compares the wrapper's width with
 * what one row needs, sets the elements for one row or two, then hangs the warning and the signs'
 * rectangle below them. The width and height methods repeat the offsets used in Place, so a
 * changed margin there has to be changed in them too.
 */
#include "ui/HudLayout.h"

#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace sw {

float HudLayout::OneRowWidth() const {
    const Sizes& s = sizes;
    // Resources and countdown from the left, clock and two buttons from the right, a margin between.
    float left = s.margin * 1.5f + s.resources.x + s.spawn;
    // With a margin of 10, resources 100 wide, a countdown of 40, buttons of 40 and a clock 60
    // wide, left is 155 and right is 165, so one row needs 330.
    float right = s.margin * 2.5f + s.button * 2 + s.clock.x;
    return left + s.margin + right;
}

float HudLayout::TwoRowsWidth() const {
    const Sizes& s = sizes;
    float top = s.margin * 3 + s.resources.x + s.button;
    // The margins are 1 left of the countdown, 1 between it and the clock, and the 2.5 that Place
    // uses to the right of the clock.
    float second = s.margin * 4.5f + s.spawn + s.clock.x + s.button;
    return std::max(top, second);
}

bool HudLayout::OneRow(float width) const {
    return oneRowWhenRoom && width >= OneRowWidth();
}

float HudLayout::RowsBottom(bool oneRow) const {
    const Sizes& s = sizes;
    float first = std::max({s.resources.y, s.spawn, s.button});
    if (oneRow) {
        return s.margin + first;
    }
    float second = std::max({s.spawn, s.button, s.clock.y});
    // The first two terms equal top in Place, where the second row starts. With a margin of 10, a
    // first row 50 high and a second 40 high, the rows end at 15 + 50 + 40 = 105.
    return s.margin * 1.5f + std::max(s.resources.y, s.button) + second;
}

void HudLayout::Put(const Ref<RectTransform>& element, Vec2 at) {
    RectTransform* rt = element.Get();
    if (rt == nullptr) {
        return;
    }
    GameObject* g = rt->gameObject();
    if (BaseExtensionsUtilities::IsOnTransitionIn(g) || BaseExtensionsUtilities::IsOnTransitionOut(g)) {
        return;
    }
    rt->anchoredPosition = at;
}

void HudLayout::Place() {
    const RectTransform* w = wrapper.Get();
    if (w == nullptr) {
        return;
    }
    const Sizes& s = sizes;
    const float m = s.margin;
    bool oneRow = OneRow(w->Size().x);
    // The resources and the pause button hold the top corners either way.
    Put(resources, {m, -m});
    Put(pause, {-m, -m});
    if (oneRow) {
        Put(spawn, {m * 1.5f + s.resources.x, -m});
        Put(speed, {-(m * 1.5f + s.button), -m});
        // Level with the buttons.
        Put(clock, {-(m * 2.5f + s.button * 2), -m - (s.button - s.clock.y) * 0.5f});
    } else {
        // The second row starts under the taller of the first; its elements share a middle line.
        float top = m * 1.5f + std::max(s.resources.y, s.button);
        float height = std::max({s.spawn, s.button, s.clock.y});
        Put(spawn, {m, -(top + (height - s.spawn) * 0.5f)});
        Put(speed, {-m, -(top + (height - s.button) * 0.5f)});
        // Half the spare height goes above each element: in a row 40 high, a clock 30 high sits 5
        // below the row's top.
        Put(clock, {-(m * 2.5f + s.button), -(top + (height - s.clock.y) * 0.5f)});
    }
    if (RectTransform* rt = warning.Get()) {
        // Only the height is set; the warning keeps its own x.
        Put(warning, {rt->anchoredPosition.x, -(RowsBottom(oneRow) + m)});
    }
    if (RectTransform* rt = signs.Get()) {
        // Shrinking a stretched rectangle with a centred pivot takes half from each end, so it is
        // also moved down by half. For rows ending at 105 it loses 105 and moves by 52.5: the top
        // edge drops by 105 and the bottom edge stays.
        rt->sizeDelta.y = -RowsBottom(oneRow);
        rt->anchoredPosition.y = -RowsBottom(oneRow) / 2;
    }
}

} // namespace sw
