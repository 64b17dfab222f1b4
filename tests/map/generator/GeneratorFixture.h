#pragma once

#include "core/config/ConfigLevel.h"
#include "map/generator/ConfigMapGenerator.h"
#include "map/generator/MapGenerator.h"
#include "map/generator/MapImageSource.h"

#include <cmath>
#include <string>
#include <vector>

namespace sw::test {

// A small hand-made map for one mode: land and special grids in the text form of the map sources
// (top row first), a pie-slice quadrant image and the mode's two rings.
struct GeneratorFixture {
    ConfigLevel level;
    ConfigMapGenerator maps;
    GameMode mode = GameMode::DEFEND_NORMAL;
    Int2 size;

    // Quadrants as the shipped image lays them out: 0 north, 1 south, 2 east, 3 west, centre none.
    static PixelImage PieQuadrants(int width) {
        std::string text = "[quadrant]\n";
        int c = width / 2;
        for (int row = 0; row < width; ++row) {
            int dy = (width - 1 - row) - c;
            for (int col = 0; col < width; ++col) {
                int dx = col - c;
                char ch = '.';
                if (dy > 0 && -dy <= dx && dx < dy) {
                    ch = '0';
                } else if (dx > 0 && -dx < dy && dy <= dx) {
                    ch = '2';
                } else if (dy < 0 && dy < dx && dx <= -dy) {
                    ch = '1';
                } else if (dx < 0 && dx <= dy && dy < -dx) {
                    ch = '3';
                }
                text += ch;
            }
            text += '\n';
        }
        return MapImageSource::Parse(text, "quadrants").front().image;
    }

    // An open square map with the tree candidate in the middle.
    static std::vector<std::string> OpenSpecial(int width, int height) {
        std::vector<std::string> rows(static_cast<size_t>(height),
                                      std::string(static_cast<size_t>(width), '.'));
        rows[static_cast<size_t>(height - 1 - height / 2)][static_cast<size_t>(width / 2)] = 'S';
        return rows;
    }

    GeneratorFixture(GameMode m, const std::vector<std::string>& land,
                     const std::vector<std::string>& special)
        : mode(m) {
        std::string text = "[land]\n";
        for (const auto& r : land) {
            text += r + "\n";
        }
        text += "[special]\n";
        for (const auto& r : special) {
            text += r + "\n";
        }
        auto layers = MapImageSource::Parse(text, "fixture");
        maps.GetMapImages(mode)->landMap = layers[0].image;
        maps.GetMapImages(mode)->specialMap = layers[1].image;
        size = {layers[0].image.Width(), layers[0].image.Height()};
        maps.quadrantMap = PieQuadrants(41);
        level.GetModeData(mode)->tileMapSize = size;
        SetRings(3, {}, 3, {});
    }

    // An open map of the given size with the tree in the middle.
    GeneratorFixture(GameMode m, int width, int height)
        : GeneratorFixture(m,
                           std::vector<std::string>(static_cast<size_t>(height),
                                                    std::string(static_cast<size_t>(width), '.')),
                           OpenSpecial(width, height)) {}

    void SetRings(int size0, MapResources r0, int size1, MapResources r1) {
        level.GetModeData(mode)->tiles_ringsResources = {ResourceRing{size0, r0}, ResourceRing{size1, r1}};
    }

    void Begin(MapGenerator& g) const { g.Begin(level, maps, mode, size); }

    static int Count(const MapGenerator& g, TileType type) {
        int n = 0;
        for (const auto& column : g.tiles) {
            for (const auto& t : column) {
                n += t.type == type ? 1 : 0;
            }
        }
        return n;
    }

    static const TileInfo* Named(const MapGenerator& g, const std::string& name) {
        for (const auto& column : g.tiles) {
            for (const auto& t : column) {
                if (t.name == name) {
                    return &t;
                }
            }
        }
        return nullptr;
    }
};

} // namespace sw::test
