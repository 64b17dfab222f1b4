/*
 * Loads the map images of the game modes from disk and checks them against the configured map
 * sizes. Load builds the file paths, reads the shared quadrant image once and then a land and a
 * special image per mode. CheckAgainst runs on the loaded result and repeats the generator's
 * centring arithmetic, so that a bad image or size is reported with its file before a map is
 * generated from it. Both stop at the first problem by throwing ContentError.
 */
#include "map/generator/ConfigMapGeneratorReader.h"

#include "core/config/ConfigLevel.h"
#include "core/config/ConfigLevelReader.h"
#include "map/generator/MapGenerator.h"
#include "map/generator/MapSpecialType.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <stdexcept>

namespace sw {

namespace {

// Missing files get their own message; whatever standard exception the PNG loader throws is
// rethrown as a ContentError that carries the path.
PixelImage LoadImage(const std::string& path) {
    if (!Files::Exists(path)) {
        throw ContentError(path + ": file not found");
    }
    try {
        return PixelImage::LoadPng(path);
    } catch (const std::exception& e) {
        throw ContentError(path + ": " + e.what());
    }
}

std::string Cell(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

} // namespace

std::string ConfigMapGeneratorReader::QuadrantFile(const std::string& mapsFolder) {
    return Files::Join(mapsFolder, "quadrants.png");
}

std::string ConfigMapGeneratorReader::LandFile(const std::string& mapsFolder, GameMode mode) {
    return Files::Join(Files::Join(mapsFolder, "modes"), std::string(GameModeName(mode)) + "_land.png");
}

std::string ConfigMapGeneratorReader::SpecialFile(const std::string& mapsFolder, GameMode mode) {
    return Files::Join(Files::Join(mapsFolder, "modes"), std::string(GameModeName(mode)) + "_special.png");
}

ConfigMapGenerator ConfigMapGeneratorReader::Load(const std::string& mapsFolder) {
    ConfigMapGenerator maps;
    maps.quadrantMap = LoadImage(QuadrantFile(mapsFolder));
    for (int i = 0; i < kGameModeCount; ++i) {
        auto mode = static_cast<GameMode>(i);
        // Used without a null test, so each number below kGameModeCount needs its case in
        // ConfigMapGenerator::GetMapImages.
        MapImages* images = maps.GetMapImages(mode);
        images->landMap = LoadImage(LandFile(mapsFolder, mode));
        images->specialMap = LoadImage(SpecialFile(mapsFolder, mode));
    }
    return maps;
}

void ConfigMapGeneratorReader::CheckAgainst(const ConfigMapGenerator& maps, const ConfigLevel& level,
                                            const std::string& mapsFolder, const std::string& configFolder) {
    // Taken from the generator so that the check and the placement of the four deposits cannot
    // drift apart.
    const int margin = MapGenerator::kSurroundDistance;
    for (int m = 0; m < kGameModeCount; ++m) {
        auto mode = static_cast<GameMode>(m);
        const std::string modeFile = ConfigLevelReader::ModeFile(configFolder, mode);
        const std::string specialFile = SpecialFile(mapsFolder, mode);
        const Int2 size = level.GetModeData(mode)->tileMapSize;
        const PixelImage& special = maps.GetMapImages(mode)->specialMap;
        // Throws on each call, so the code after a fail() may rely on the tested condition.
        auto fail = [&](const std::string& message) {
            throw ContentError(modeFile + ": field tileMapSize: " + message);
        };

        // One cell for the tree plus the margin on both sides: a margin of 3 would need 2 * 3 + 1
        // = 7 cells.
        if (size.x < 2 * margin + 1 || size.y < 2 * margin + 1) {
            fail("the map must be at least " + std::to_string(2 * margin + 1) +
                 " cells each way to hold the tree and the four deposits around it");
        }
        // Same centring as the generator: cell = pixel + (grid - image) / 2, truncating.
        const int offsetX = (size.x - special.Width()) / 2;
        const int offsetY = (size.y - special.Height()) / 2;
        int candidates = 0;
        for (int px = 0; px < special.Width(); ++px) {
            for (int py = 0; py < special.Height(); ++py) {
                MapSpecialType type = MapSpecialTypeFromColor(ClassifyMapColor(special.GetPixel(px, py)));
                if (type == MapSpecialType::NONE) {
                    continue;
                }
                // A 14 pixel wide image on a 10 cell wide map has offset -2, so a special at pixel
                // 1 lands on cell -1 and is refused.
                int x = px + offsetX, y = py + offsetY;
                if (x < 0 || y < 0 || x >= size.x || y >= size.y) {
                    fail(std::string("the ") + MapSpecialTypeName(type) + " painted at pixel " +
                         Cell(px, py) + " of " + specialFile + " falls outside the " +
                         std::to_string(size.x) + " x " + std::to_string(size.y) + " map");
                }
                if (type != MapSpecialType::SAGE) {
                    continue;
                }
                ++candidates;
                // Valid columns run from margin to size.x - margin - 1, which keeps the deposits
                // at distance margin on the grid; rows work the same way.
                if (x < margin || y < margin || x >= size.x - margin || y >= size.y - margin) {
                    fail("the tree candidate at cell " + Cell(x, y) + " (pixel " + Cell(px, py) + " of " +
                         specialFile + ") is closer than " + std::to_string(margin) + " cells to an edge");
                }
            }
        }
        bool attack = GameTypeOf(mode) == GameType::ATTACK;
        // The generator draws one of four start spots in the attack modes; elsewhere it takes the
        // first candidate, so one is enough.
        if (attack ? candidates != 4 : candidates < 1) {
            throw ContentError(specialFile + ": " + std::to_string(candidates) +
                               (attack
                                    ? " tree candidates (SAGE); an attack map needs exactly four start spots"
                                    : " tree candidates (SAGE); the map needs at least one"));
        }
        // A mode's images are painted cell for cell: one of another size was made for another map.
        const std::string sizeText = std::to_string(size.x) + " x " + std::to_string(size.y);
        // The size test comes after the special cells, so a wrongly sized image with a special off
        // the grid is reported by that cell first.
        const std::pair<const PixelImage*, std::string> images[] = {
            {&maps.GetMapImages(mode)->landMap, LandFile(mapsFolder, mode)},
            {&special, specialFile},
        };
        for (const auto& [image, file] : images) {
            if (image->Width() != size.x || image->Height() != size.y) {
                throw ContentError(file + ": " + std::to_string(image->Width()) + " x " +
                                   std::to_string(image->Height()) + " pixels, but the " +
                                   GameModeName(mode) + " map (" + modeFile + ", field tileMapSize) needs " +
                                   sizeText);
            }
        }
        // The quadrants are shared: they must cover every map.
        const PixelImage& quadrants = maps.quadrantMap;
        // Larger is fine here, unlike above: the generator centres the quadrant image on the grid
        // and crops what sticks out.
        if (quadrants.Width() < size.x || quadrants.Height() < size.y) {
            throw ContentError(QuadrantFile(mapsFolder) + ": " + std::to_string(quadrants.Width()) + " x " +
                               std::to_string(quadrants.Height()) + " pixels, but the " + GameModeName(mode) +
                               " map (" + modeFile + ", field tileMapSize) needs at least " + sizeText);
        }
    }
}

} // namespace sw
