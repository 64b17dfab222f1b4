/*
 * Checks the map image parser from three sides: against the shipped maps, against a small grid
 * worked out by hand, and against malformed text. The first test parses each text source under the
 * maps folder, compares the layers with the PNGs on disk, then walks the folder again to find PNGs
 * that no source accounts for. The other two parse inline strings, so they need no map files.
 */
#include "map/generator/MapImageSource.h"
#include "core/GameMode.h"
#include "platform/system/Assets.h"
#include "platform/system/JsonReader.h"
#include "support/RefusedContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace sw {
namespace {

namespace fs = std::filesystem;

// The committed PNGs are what the map tool makes from their text sources: a source edited without
// running the tool, or a PNG edited by hand, fails here.
TEST(MapImageSource, EveryCommittedMapImageMatchesItsSource) {
    std::set<std::string> made;
    int sources = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Assets::Path("maps"))) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++sources;
        std::string source = entry.path().string();
        auto layers = MapImageSource::ParseFile(source);
        for (const auto& layer : layers) {
            std::string png = MapImageSource::OutputPath(source, layer.kind, layers.size());
            // Both walks normalise their paths before using them as strings; otherwise two
            // spellings of one path would not match in the set.
            made.insert(fs::path(png).lexically_normal().string());
            // Stops the test here, before a missing file reaches the loader; the comparisons below
            // let the remaining layers still be checked.
            ASSERT_TRUE(fs::exists(png)) << png << " is missing: run the sagewood-maps tool";
            PixelImage committed = PixelImage::LoadPng(png);
            EXPECT_EQ(committed.Width(), layer.image.Width()) << png;
            EXPECT_EQ(committed.Height(), layer.image.Height()) << png;
            EXPECT_TRUE(committed.RgbaTopDown() == layer.image.RgbaTopDown())
                << png << " differs from " << source;
        }
    }
    // Without this count, an empty maps folder would pass, as neither loop would have anything to
    // compare.
    EXPECT_EQ(sources, 1 + kGameModeCount);
    for (const auto& entry : fs::recursive_directory_iterator(Assets::Path("maps"))) {
        if (entry.path().extension() == ".png") {
            EXPECT_TRUE(made.count(entry.path().lexically_normal().string()))
                << entry.path() << " has no source";
        }
    }
}

TEST(MapImageSource, SpecialGridRepeatsTheLandAndPaintsItsSpots) {
    auto layers = MapImageSource::Parse("A map.\n[land]\n#x.\n.ab\n[special]\n#1S\nUab\n", "t");
    // The references below index both layers, so a wrong count has to end the test.
    ASSERT_EQ(layers.size(), 2u);
    const PixelImage& land = layers[0].image;
    const PixelImage& special = layers[1].image;
    // The first text row is the top of the image; rows count from the bottom.
    EXPECT_EQ(land.GetPixel(0, 1), Color::White());
    // Column 1 of the top row "#x." is x, which gives black in the land layer.
    EXPECT_EQ(land.GetPixel(1, 1), Color::Black());
    EXPECT_EQ(land.GetPixel(2, 1), Color(0, 1, 0, 1));
    EXPECT_EQ(land.GetPixel(1, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(special.GetPixel(0, 1), Color::Black()); // repeated land: no special
    EXPECT_EQ(special.GetPixel(1, 1), Color(1, 1, 0, 1));
    EXPECT_EQ(special.GetPixel(2, 1), Color::White());
    EXPECT_EQ(special.GetPixel(0, 0), Color(0, 0, 1, 1));
    // With two layers the kind is added to the file name; a single layer takes the source's bare
    // name.
    EXPECT_EQ(MapImageSource::OutputPath("maps/modes/X.txt", "land", 2), "maps/modes/X_land.png");
    EXPECT_EQ(MapImageSource::OutputPath("maps/q.txt", "quadrant", 1), "maps/q.png");
}

TEST(MapImageSource, FaultsNameTheLineAndColumn) {
    struct Case {
        const char* text;
        const char* mention;
    };
    // Line numbers start at 1 and include section headers: in the first case the stray x is in the
    // sixth line, under a # of the land grid.
    const Case cases[] = {
        {"[land]\n...\n.#.\n[special]\n...\n.x.\n",
         "line 6: column 2"}, // the special grid strays from the land
        {"[land]\n...\n.q.\n", "line 3: column 2"},
        {"[land]\n...\n..\n", "line 3"},
        {"[special]\n.S.\n", "[land] section must come first"},
        {"[land]\n...\n[special]\n.S.\n.S.\n", "size of the [land] grid"},
        {"[lands]\n...\n", "unknown section"},
        {"no sections at all\n", "no [quadrant]"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(test::RefusedNaming([&] { MapImageSource::Parse(c.text, "broken.txt"); },
                                        {"broken.txt", c.mention}))
            << c.text;
    }
}

} // namespace
} // namespace sw
