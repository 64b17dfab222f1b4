/*
 * Paints each tile of the grid as a square of ppt by ppt pixels and saves the image as a PNG. The
 * colour starts from the tile's type and is then blended for dark ground and for tiles off the
 * road, in that order. False means an empty grid or a failed save, which SimLevel reports as an
 * error.
 */
#include "MapPicture.h"

#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/base/Color.h"
#include "platform/draw/PixelImage.h"

namespace sw {

namespace {

// With no default case, compilers can warn when a new tile type lacks a colour. A value outside
// the cases comes out white, the same as SAGE.
Color TypeColor(TileType t) {
    switch (t) {
    case TileType::EMPTY:
        return {0.55f, 0.72f, 0.42f};
    case TileType::SEEDER:
        return {0.95f, 0.8f, 0.1f};
    case TileType::SEEDER_AVAILABLE:
        return {0.98f, 0.9f, 0.55f};
    case TileType::WATER_EXTRACTOR:
        return {0.1f, 0.35f, 0.9f};
    case TileType::WATER_AVAILABLE:
        return {0.5f, 0.75f, 1.0f};
    case TileType::NUTRIENT_EXTRACTOR:
        return {0.6f, 0.3f, 0.1f};
    case TileType::NUTRIENT_AVAILABLE:
        return {0.85f, 0.6f, 0.4f};
    case TileType::PROTECTOR:
        return {0.2f, 0.55f, 0.3f};
    case TileType::BARRACKS:
        return {0.1f, 0.45f, 0.15f};
    case TileType::SAGE:
        return {1.0f, 1.0f, 1.0f};
    case TileType::ROOTS:
        return {0.45f, 0.32f, 0.2f};
    case TileType::ALTAR:
        return {0.95f, 0.45f, 0.75f};
    case TileType::DARK_ALTAR:
        return {0.55f, 0.1f, 0.4f};
    case TileType::PURIFY:
        return {0.3f, 0.95f, 0.95f};
    case TileType::PURIFY_AVAILABLE:
        return {0.7f, 1.0f, 1.0f};
    case TileType::DARK_BARRACKS:
        return {0.45f, 0.0f, 0.5f};
    case TileType::DARK_PROTECTOR:
        return {0.8f, 0.1f, 0.15f};
    case TileType::DARK_SAGE:
        return {0.0f, 0.0f, 0.0f};
    case TileType::VOID:
        return {0.08f, 0.08f, 0.1f};
    case TileType::PATH_A:
        return {0.6f, 0.2f, 0.2f};
    case TileType::PATH_B:
        return {0.2f, 0.2f, 0.6f};
    case TileType::PATH_C:
        return {0.6f, 0.6f, 0.2f};
    case TileType::PATH_D:
        return {0.6f, 0.2f, 0.6f};
    }
    return Color::White();
}

} // namespace

bool MapPicture::Write(const TileLogic& grid, const std::string& path, int ppt) {
    int w = grid.SizeX(), h = grid.SizeY();
    if (w == 0 || h == 0) {
        return false;
    }
    // Four bytes a pixel: a 10 by 10 grid at 8 pixels a tile needs 80 * 80 * 4 = 25600 bytes.
    PixelImage img(w * ppt, h * ppt, std::vector<uint8_t>(static_cast<size_t>(w * ppt * h * ppt) * 4, 0));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const Tile* t = grid.GetTile(x, y);
            Color c = TypeColor(t->type);
            if (t->darkTile) {
                // Moves 55% of the way to purple, so the type still shows: the red of an EMPTY
                // tile goes from 0.55 to about 0.41.
                c = Color::Lerp(c, {0.3f, 0.15f, 0.4f}, 0.55f);
            }
            if (!t->inRoad) {
                // Only 30% of the colour so far remains, tint included; that 0.41 drops to about
                // 0.16.
                c = Color::Lerp(c, {0.05f, 0.05f, 0.07f}, 0.7f);
            }
            for (int px = 0; px < ppt; ++px) {
                for (int py = 0; py < ppt; ++py) {
                    // Only two sides are drawn, so neighbours share a line one pixel wide. At 8
                    // pixels a tile, 15 of the 64 are darkened.
                    bool edge = px == 0 || py == 0;
                    Color p = edge && t->inRoad ? Color::Lerp(c, Color::Black(), 0.25f) : c;
                    img.SetPixel(x * ppt + px, y * ppt + py, p);
                }
            }
        }
    }
    return img.SavePng(path);
}

} // namespace sw
