#pragma once

#include "platform/base/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// The pixels of an authored image, as the map generator reads them: row 0 is the bottom row.
class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, std::vector<uint8_t> rgbaTopDown);

    // Throws std::runtime_error naming the file when it cannot be read.
    static PixelImage LoadPng(const std::string& path);
    // Writes an RGBA PNG; false on failure.
    bool SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // Column x, row y counted from the bottom; clear outside the image.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    const std::vector<uint8_t>& RgbaTopDown() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

} // namespace sw
