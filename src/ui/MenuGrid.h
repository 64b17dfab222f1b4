#pragma once

#include "platform/scene/Component.h"

namespace sw {

// Lays out the active children of its rectangle in rows of equal cells, row by row from the top
// left: more columns on a wide screen than on a tall one, so that five family buttons make one row
// on a desktop and stack on a phone.
class MenuGrid : public Component {
public:
    int columnsWide = 3;
    int columnsTall = 1;
    float spacing = 16;
    // Cells are at most this tall (0: no limit); the rows are centred in the height left over.
    float maxCellHeight = 0;

    void Layout();
    // The columns for `cells` cells: by the shape of the screen (its canvas), not of the grid.
    int Columns(int cells) const;

protected:
    void Update() override { Layout(); }
    void OnEnable() override { Layout(); }
};

} // namespace sw
