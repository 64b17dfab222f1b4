#pragma once

#include <cstdint>
#include <vector>

namespace sw {

// Places rectangles one at a time on square pages, in shelves: a rectangle goes on the lowest
// shelf tall enough for it that wastes little height, or opens a new shelf, or a new page.
// Every rectangle is surrounded by `border` pixels of its own (where its edges are extruded),
// so neighbours never share a texel.
class AtlasPacker {
public:
    struct Place {
        int page = -1;    // -1: the rectangle is too large to share a page
        int x = 0, y = 0; // the rectangle itself, inside its border
    };

    AtlasPacker(int pageSize, int border) : pageSize(pageSize), border(border) {}

    // Where a w x h rectangle goes; opens a page when none has room. Rectangles larger than half
    // a page on a side stay on their own (page -1): they would leave most of a page empty.
    Place Add(int w, int h);
    int Pages() const { return pages; }
    int PageSize() const { return pageSize; }
    int Border() const { return border; }

private:
    struct Shelf {
        int page, y, height, used;
    };
    int pageSize, border;
    int pages = 0;
    std::vector<Shelf> shelves;
    std::vector<int> pageTop; // first free row of each page
};

} // namespace sw
