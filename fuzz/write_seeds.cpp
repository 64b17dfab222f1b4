// Writes the fuzzer's seed inputs: save files made by our own writer, from small to mid-fight, and
// a settings record with some progress.
//   fuzz_write_seeds DIR
#include "persistence/SaveCodec.h"
#include "persistence/SettingsData.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Replaces a file of the same name in dir, which must already exist, since ofstream makes files
// but no folders. Binary mode matters: text mode on Windows would turn each 0x0A byte into two.
void Write(const std::string& dir, const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", name, bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    using sw::SaveCodec;

    // Only some fields are set; the rest keep the defaults that level_default.dat holds
    // throughout, so the two level files differ just in these values.
    sw::LevelData level;
    level.gameMode = sw::GameMode::CLASSIC_NORMAL;
    level.darkBarracksSpawned = 2;
    level.gameTime = 95.5f;
    level.spawnTime = 90.f;
    level.availableResources = {12.f, 40.f, 25.5f};
    level.arriveOrder = {0, 3, 1, 2, 2, 1, 3, 0};
    level.enemyMarkerData = {{0, 5, 7, 2}, {1, 50, 9, 1}};
    Write(dir, "level_default.dat", SaveCodec::EncodeLevel(sw::LevelData{}));
    Write(dir, "level_fight.dat", SaveCodec::EncodeLevel(level));

    std::vector<sw::TileData> tiles;
    // Six tiles in a row, posX 30 to 35. The first is SAGE, the others take the enum values 3, 6,
    // 9, 12 and 15, so renumbering TileType changes which types are seeded. Health falls from 1 to
    // 0.5, and only the last tile has a marker other than -1.
    for (int i = 0; i < 6; ++i) {
        sw::TileData t;
        t.type = i == 0 ? sw::TileType::SAGE : static_cast<sw::TileType>(i * 3);
        t.posX = 30 + i;
        t.posY = 30;
        t.inRoad = true;
        t.healthPercent = 1.f - 0.1f * static_cast<float>(i);
        t.marker = i == 5 ? 1 : -1;
        t.name = i == 3 ? "Tile_DB_FIRST_2" : "Tile";
        tiles.push_back(t);
    }
    // Encoded without entries, to give the fuzzer a valid file of length-zero content beside the
    // filled one.
    Write(dir, "tiles_empty.dat", SaveCodec::EncodeTiles({}));
    Write(dir, "tiles_few.dat", SaveCodec::EncodeTiles(tiles));

    std::vector<sw::UnitData> units = {{sw::UnitType::SOLDIER, 0.5f, 1.f, 3.f, 4.f, 31, 30},
                                       {sw::UnitType::DARK_HEAVY, 1.f, 0.5f, -2.f, 8.f, 5, 7}};
    Write(dir, "units_empty.dat", SaveCodec::EncodeUnits({}));
    Write(dir, "units_two.dat", SaveCodec::EncodeUnits(units));

    sw::SettingsData settings;
    settings.firstPlay = false;
    settings.language = sw::TextLanguage::JA;
    settings.easyCompleted = settings.easyBonus2 = true;
    settings.normalBestScore = 1480;
    settings.gamesStarted = 7;
    std::string text = settings.ToJson();
    // The text is copied without a terminating zero.
    Write(dir, "settings_progress.json", std::vector<uint8_t>(text.begin(), text.end()));
    return 0;
}
