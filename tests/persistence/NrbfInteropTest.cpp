#include "SaveFixtures.h"

#include "persistence/SaveCodec.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The .NET binary formatter (Mono's) reads our three files into its own classes and writes them back;
// we read its files and compare. Needs mcs and mono (Debian: mono-mcs, mono-runtime).
TEST(NrbfInterop, DotNetFormatterReadsOurFilesAndWritesTheSameBytes) {
    if (!OnPath("mcs") || !OnPath("mono")) {
        GTEST_SKIP() << "mcs and mono are not installed";
    }
    test::ScratchFolder scratch("interop");
    const fs::path& dir = scratch.Path();
    const fs::path source = fs::path(SAGEWOOD_SOURCE_DIR) / "tests/persistence/interop/SaveInterop.cs";
    std::string build = "mcs -nologo -out:" + (dir / "Sagewood.exe").string() + " " + source.string();
    ASSERT_EQ(std::system(build.c_str()), 0);

    LevelData level = test::SampleLevel();
    std::vector<TileData> tiles = test::SampleTiles();
    std::vector<UnitData> units = test::SampleUnits();
    WriteFile(dir / "Level.dat", SaveCodec::EncodeLevel(level));
    WriteFile(dir / "Tiles.dat", SaveCodec::EncodeTiles(tiles));
    WriteFile(dir / "Units.dat", SaveCodec::EncodeUnits(units));
    std::string run = "mono " + (dir / "Sagewood.exe").string() + " " + dir.string() + " > " +
                      (dir / "out.txt").string() + " 2>&1";
    int status = std::system(run.c_str());
    std::ifstream log(dir / "out.txt");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << text;

    EXPECT_EQ(SaveCodec::DecodeLevel(ReadFile(dir / "Level.net")), level);
    EXPECT_EQ(SaveCodec::DecodeTiles(ReadFile(dir / "Tiles.net")), tiles);
    EXPECT_EQ(SaveCodec::DecodeUnits(ReadFile(dir / "Units.net")), units);
    // Records made by .NET itself, with a string written once and referred to afterwards.
    std::vector<TileData> fresh = SaveCodec::DecodeTiles(ReadFile(dir / "Fresh.net"));
    ASSERT_EQ(fresh.size(), 5u);
    EXPECT_EQ(fresh[0].type, TileType::SAGE);
    EXPECT_EQ(fresh[4].type, TileType::ROOTS);
    EXPECT_EQ(fresh[4].posY, 8);
    EXPECT_EQ(fresh[4].marker, -1);
    EXPECT_EQ(fresh[4].name, "");
    // We write each empty name as its own string record (6 bytes) where .NET refers to the first (5 bytes).
    EXPECT_EQ(SaveCodec::EncodeTiles(fresh).size(), ReadFile(dir / "Fresh.net").size() + 4);
    for (const char* name : {"Level", "Tiles", "Units"}) {
        EXPECT_EQ(ReadFile(dir / (std::string(name) + ".net")), ReadFile(dir / (std::string(name) + ".dat")))
            << name << ": the formatter writes other bytes than we do";
    }
    if (std::getenv("SAGEWOOD_KEEP_INTEROP") != nullptr) {
        scratch.Keep();
        std::printf("The files are kept in %s\n", dir.c_str());
    }
}

} // namespace
} // namespace sw
