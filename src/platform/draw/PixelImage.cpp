/*
 * Loads PNG files into a buffer of four bytes per pixel, gives access to single pixels as Color,
 * and writes the buffer back. The buffer runs from the top row down while y counts from the
 * bottom, so both pixel accessors flip the row. The two stb IMPLEMENTATION macros may be defined
 * in only one source file of the program, or its functions would be linked twice.
 */
#include "platform/draw/PixelImage.h"

#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sw {

PixelImage::PixelImage(int w, int h, std::vector<uint8_t> rgbaTopDown)
    : width(w), height(h), pixels(std::move(rgbaTopDown)) {
    // Tests the member, as the parameter has been moved from. A 2 by 3 image needs 24 bytes.
    if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        throw std::invalid_argument("PixelImage: pixel buffer does not match the size");
    }
}

PixelImage PixelImage::LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb deliver four channels whatever the file holds.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        throw std::runtime_error("cannot read image " + path + ": " + stbi_failure_reason());
    }
    std::vector<uint8_t> px(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return PixelImage(w, h, std::move(px));
}

bool PixelImage::SavePng(const std::string& path) const {
    if (Empty()) {
        return false;
    }
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

Color PixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color::Clear();
    }
    // With height 4, y 0 is stored row 3.
    size_t row = static_cast<size_t>(height - 1 - y);
    const uint8_t* p = &pixels[(row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void PixelImage::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    auto toByte = [](float v) {
        // Clamped first, since converting an out-of-range float to a byte is undefined; 0.5
        // becomes 128.
        v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
        return static_cast<uint8_t>(v * 255.f + 0.5f);
    };
    size_t row = static_cast<size_t>(height - 1 - y);
    uint8_t* p = &pixels[(row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

} // namespace sw
