/*
 * Packs rectangles into shelves, each filled from left to right, and never moves or frees one once
 * placed.
 */
#include "platform/draw/AtlasPacker.h"

#include <cstddef>

namespace sw {

AtlasPacker::Place AtlasPacker::Add(int w, int h) {
    int cw = w + 2 * border, ch = h + 2 * border;
    // The border counts towards the limit: on a 1024 page with border 2, the widest rectangle
    // accepted is 508.
    if (w <= 0 || h <= 0 || cw > pageSize / 2 || ch > pageSize / 2) {
        return {};
    }
    // A shelf up to a quarter taller than the rectangle; the tightest one wins.
    Shelf* best = nullptr;
    for (Shelf& s : shelves) {
        // The height test is in whole numbers: a rectangle 32 high with its border fits shelves
        // from 32 to 40.
        if (s.height >= ch && s.height * 4 <= ch * 5 && s.used + cw <= pageSize &&
            (best == nullptr || s.height < best->height)) {
            best = &s;
        }
    }
    if (best == nullptr) {
        int page = -1;
        for (int p = 0; p < pages; ++p) {
            if (pageTop[static_cast<size_t>(p)] + ch <= pageSize) {
                page = p;
                break;
            }
        }
        if (page < 0) {
            page = pages++;
            pageTop.push_back(0);
        }
        int& top = pageTop[static_cast<size_t>(page)];
        shelves.push_back({page, top, ch, 0});
        top += ch;
        best = &shelves.back();
    }
    Place at{best->page, best->used + border, best->y + border};
    best->used += cw;
    return at;
}

} // namespace sw
