#pragma once

#include "platform/draw/PixelImage.h"

#include <cstdlib>

namespace sw::test {

// Pixels where any channel differs by more than `tolerance` (of 255).
inline int Differing(const PixelImage& a, const PixelImage& b, int tolerance) {
    int n = 0;
    const auto& pa = a.RgbaTopDown();
    const auto& pb = b.RgbaTopDown();
    for (size_t i = 0; i + 3 < pa.size() && i + 3 < pb.size(); i += 4) {
        for (size_t k = 0; k < 4; ++k) {
            if (std::abs(static_cast<int>(pa[i + k]) - static_cast<int>(pb[i + k])) > tolerance) {
                ++n;
                break;
            }
        }
    }
    return n;
}

} // namespace sw::test
