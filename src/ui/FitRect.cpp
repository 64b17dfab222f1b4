/*
 * Gives a centred rectangle its preferred size or the parent's free room, whichever is smaller,
 * again on every update. With a list, the height first comes down to what the active cells need.
 */
#include "ui/FitRect.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/MenuGrid.h"

#include <algorithm>

namespace sw {

void FitRect::Fit() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    GameObject* parent = gameObject()->Parent();
    auto* prt = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    if (rt == nullptr || prt == nullptr) {
        return;
    }
    // The margin counts on both sides: a parent 400 wide with 24 leaves 352.
    Vec2 room = prt->Size() - margin * 2;
    Vec2 preferred = maxSize;
    if (Canvas* canvas = rt->GetCanvas(); canvas != nullptr && maxSizeTall.x > 0 && maxSizeTall.y > 0) {
        Vec2 screen = canvas->Size();
        if (screen.y > screen.x) {
            preferred = maxSizeTall;
        }
    }
    float height = preferred.y;
    if (const MenuGrid* grid = list.Get()) {
        int n = 0;
        for (GameObject* child : grid->gameObject()->Children()) {
            n += child->ActiveSelf() ? 1 : 0;
        }
        int columns = grid->Columns(n);
        // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, with 2 gaps between them.
        int rows = (n + columns - 1) / columns;
        height = std::min(height, listPadding + static_cast<float>(rows) * grid->maxCellHeight +
                                      static_cast<float>(std::max(rows - 1, 0)) * grid->spacing);
    }
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    // A parent smaller than its margins gives negative room, which is held at zero.
    rt->sizeDelta = {std::max(0.f, std::min(preferred.x, room.x)), std::max(0.f, std::min(height, room.y))};
}

} // namespace sw
