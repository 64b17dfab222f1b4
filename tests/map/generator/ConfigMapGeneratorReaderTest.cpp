/*
 * Checks that a set of map images which does not fit the level configuration is refused, and that
 * the message names the file and the values at fault. Each case damages a copy of the shipped
 * configuration and maps in one way, passes both to CheckAgainst and looks for given words in the
 * refusal. A last test covers an image file that is missing when the maps are loaded.
 */
#include "map/generator/ConfigMapGeneratorReader.h"
#include "core/config/ConfigLevelReader.h"
#include "map/generator/MapImageSource.h"
#include "platform/system/Assets.h"
#include "platform/system/JsonReader.h"
#include "support/RefusedContent.h"

#include <gtest/gtest.h>

#include <functional>

namespace sw {
namespace {

// Builds a special layer from text rows, top row first. A blank land layer of the same size goes
// in front of it.
PixelImage Special(const std::vector<std::string>& rows) {
    std::string text = "[land]\n";
    for (const auto& r : rows) {
        text += std::string(r.size(), '.') + "\n";
    }
    text += "[special]\n";
    for (const auto& r : rows) {
        text += r + "\n";
    }
    // The special section comes second in the text, so it is the last layer parsed; the first one
    // is the blank land.
    return MapImageSource::Parse(text, "special").back().image;
}

struct BrokenMap {
    const char* what;
    // Receives copies it may change freely; what it does not touch stays as shipped.
    std::function<void(ConfigLevel&, ConfigMapGenerator&)> breakIt;
    // Each of these pieces of text has to appear in the refusal.
    std::vector<std::string> mentions;
};

TEST(ConfigMapGeneratorReader, MapsThatDoNotFitTheirModeAreRefused) {
    const ConfigLevel level = ConfigLevelReader::Load(Assets::Path("config"));
    const ConfigMapGenerator maps = ConfigMapGeneratorReader::Load(Assets::Path("maps"));
    const BrokenMap cases[] = {
        {"a map too small for its painted spots",
         [](ConfigLevel& l, ConfigMapGenerator&) {
             l.GetModeData(GameMode::ATTACK_NORMAL)->tileMapSize = {21, 21};
         },
         {"ATTACK_NORMAL.json", "tileMapSize", "outside"}},
        {"a tree one cell from the edge",
         [](ConfigLevel& l, ConfigMapGenerator& m) {
             l.GetModeData(GameMode::CHALLENGE_1)->tileMapSize = {7, 7};
             // The image shrinks along with the size, so the position of the tree is what fails.
             // The S is in text row 5 of 7, which is grid row 6 - 5 = 1, hence (0, 1) in the
             // message.
             m.GetMapImages(GameMode::CHALLENGE_1)->specialMap =
                 Special({".......", ".......", ".......", ".......", ".......", "S......", "......."});
         },
         {"CHALLENGE_1.json", "tileMapSize", "(0, 1)", "edge"}},
        {"a grid too small for the tree's deposits",
         [](ConfigLevel& l, ConfigMapGenerator& m) {
             l.GetModeData(GameMode::CHALLENGE_2)->tileMapSize = {4, 9};
             // The single cell is centred on the 4 x 9 grid, which puts the tree at (1, 4). A
             // deposit two cells to its west would be at x = -1.
             m.GetMapImages(GameMode::CHALLENGE_2)->specialMap = Special({"S"});
         },
         {"CHALLENGE_2.json", "tileMapSize"}},
        {"an attack map with three start spots",
         [](ConfigLevel& l, ConfigMapGenerator& m) {
             l.GetModeData(GameMode::ATTACK_HARD)->tileMapSize = {9, 9};
             // The start spots are (2, 6), (6, 6) and (2, 2); the corner at (6, 2) is left out.
             m.GetMapImages(GameMode::ATTACK_HARD)->specialMap =
                 Special({".........", ".........", "..S...S..", ".........", "....K....", ".........",
                          "..S......", ".........", "........."});
         },
         {"ATTACK_HARD_special.png", "four"}},
        {"a map without a tree",
         [](ConfigLevel&, ConfigMapGenerator& m) {
             m.GetMapImages(GameMode::DEFEND_NORMAL)->specialMap = Special({"."});
         },
         {"DEFEND_NORMAL_special.png", "0 tree candidates"}},
        {"a land image of another map",
         [](ConfigLevel&, ConfigMapGenerator& m) {
             m.GetMapImages(GameMode::CLASSIC_NORMAL)->landMap =
                 m.GetMapImages(GameMode::CLASSIC_HARD)->landMap;
         },
         {"CLASSIC_NORMAL_land.png", "31 x 31 pixels", "CLASSIC_NORMAL.json", "needs 27 x 27"}},
        {"a special image of another map whose spots fit",
         [](ConfigLevel&, ConfigMapGenerator& m) {
             m.GetMapImages(GameMode::CHALLENGE_2)->specialMap =
                 m.GetMapImages(GameMode::CHALLENGE_1)->specialMap;
         },
         {"CHALLENGE_2_special.png", "21 x 21 pixels", "needs 23 x 23"}},
        {"quadrants smaller than a map",
         [](ConfigLevel&, ConfigMapGenerator& m) {
             // This image is held to a least size, not to an exact one like the land and special
             // images.
             m.quadrantMap = m.GetMapImages(GameMode::CLASSIC_EASY)->landMap;
         },
         {"quadrants.png", "21 x 21 pixels", "needs at least"}},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case keep one breakage from showing up in the next.
        ConfigLevel l = level;
        ConfigMapGenerator m = maps;
        c.breakIt(l, m);
        EXPECT_TRUE(test::RefusedNaming(
            [&] { ConfigMapGeneratorReader::CheckAgainst(m, l, "maps", "config"); }, c.mentions))
            << c.what;
    }
}

TEST(ConfigMapGeneratorReader, AMissingImageNamesItsFile) {
    // The config folder exists but has no map images, so loading fails on a file and not on the
    // folder.
    EXPECT_TRUE(test::RefusedNaming([] { ConfigMapGeneratorReader::Load(Assets::Path("config")); },
                                    {"quadrants.png", "file not found"}));
}

} // namespace
} // namespace sw
