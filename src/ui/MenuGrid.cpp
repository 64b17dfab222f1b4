/*
 * Spreads the active children of a rectangle over equal cells, measuring the rectangle anew at
 * each pass. The column count follows the canvas's shape, the rows follow from the number of
 * children, and cell size comes last, from the space left between the gaps.
 */
#include "ui/MenuGrid.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace sw {

int MenuGrid::Columns(int cells) const {
    bool wide = true;
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
        if (Canvas* canvas = rt->GetCanvas()) {
            Vec2 screen = canvas->Size();
            wide = screen.x >= screen.y;
        }
    }
    // The upper bound is kept at 1 or more because std::clamp needs low <= high; Layout divides by
    // this result.
    return std::clamp(wide ? columnsWide : columnsTall, 1, std::max(cells, 1));
}

void MenuGrid::Layout() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (rt == nullptr) {
        return;
    }
    std::vector<RectTransform*> cells;
    for (GameObject* child : gameObject()->Children()) {
        if (auto* c = child->GetComponent<RectTransform>(); c != nullptr && child->ActiveSelf()) {
            cells.push_back(c);
        }
    }
    if (cells.empty()) {
        return;
    }
    Vec2 size = rt->Size();
    int n = static_cast<int>(cells.size());
    int columns = Columns(n);
    // Rounds up: 5 cells in 3 columns give (5 + 2) / 3 = 2 rows.
    int rows = (n + columns - 1) / columns;
    float w = (size.x - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    float h = (size.y - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    if (maxCellHeight > 0) {
        h = std::min(h, maxCellHeight);
    }
    float used = h * static_cast<float>(rows) + spacing * static_cast<float>(rows - 1);
    // With height 400, 2 rows of 100 and spacing 16, used is 216 and top 308, leaving 92 above and
    // below.
    float top = (size.y + used) / 2; // from the bottom of the rectangle
    for (int i = 0; i < n; ++i) {
        int row = i / columns;
        int column = i % columns;
        // A last row that is not full is centred.
        int inRow = row == rows - 1 ? n - row * columns : columns;
        float rowWidth = w * static_cast<float>(inRow) + spacing * static_cast<float>(inRow - 1);
        float left = (size.x - rowWidth) / 2;
        RectTransform* c = cells[static_cast<size_t>(i)];
        // Anchored at the parent's bottom left with the pivot at the cell's top left, sizeDelta is
        // the plain size and anchoredPosition the cell's upper left corner.
        c->anchorMin = c->anchorMax = {0, 0};
        c->pivot = {0, 1};
        c->sizeDelta = {std::max(0.f, w), std::max(0.f, h)};
        c->anchoredPosition = {left + static_cast<float>(column) * (w + spacing),
                               top - static_cast<float>(row) * (h + spacing)};
    }
}

} // namespace sw
