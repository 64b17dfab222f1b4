// Feeds arbitrary bytes to the three save decoders and the value checks, and to the settings
// record's reader. Anything but a PersistenceError escaping, a sanitizer report, or a decoded file
// or record that does not survive being written and read again, is a finding.
#include "persistence/PersistenceError.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveValidator.h"
#include "persistence/SettingsData.h"
#include "platform/base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A large map with holes, so that every check has something to compare with.
const sw::SaveLimits kLimits{{60, 60}, 8, 8, {-40.f, -20.f, 70.f, 50.f}, {{0, 0}, {59, 59}}};

// Writing what was read and reading it again must give the same bytes.
template <typename Encode, typename Decode, typename Record>
void CheckStable(const Record& record, Encode encode, Decode decode) {
    std::vector<uint8_t> once = encode(record);
    std::vector<uint8_t> twice = encode(decode(once));
    if (once != twice) {
        std::fprintf(stderr, "re-encoding changed the bytes\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sw::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    try {
        sw::LevelData level = sw::SaveCodec::DecodeLevel(bytes);
        CheckStable(level, sw::SaveCodec::EncodeLevel, sw::SaveCodec::DecodeLevel);
        sw::SaveValidator::CheckGameMode(level);
        sw::SaveValidator::CheckLevel(level, kLimits);
    } catch (const sw::PersistenceError&) {
    }
    try {
        std::vector<sw::TileData> tiles = sw::SaveCodec::DecodeTiles(bytes);
        CheckStable(tiles, sw::SaveCodec::EncodeTiles, sw::SaveCodec::DecodeTiles);
        sw::SaveValidator::CheckTiles(tiles, kLimits);
    } catch (const sw::PersistenceError&) {
    }
    try {
        std::vector<std::string> problems;
        sw::SettingsData settings =
            sw::SettingsData::FromJson(std::string(reinterpret_cast<const char*>(data), size), &problems);
        if (!(sw::SettingsData::FromJson(settings.ToJson()) == settings)) {
            std::fprintf(stderr, "the settings record changed on a second reading\n");
            std::abort();
        }
    } catch (const sw::PersistenceError&) {
    }
    try {
        std::vector<sw::UnitData> units = sw::SaveCodec::DecodeUnits(bytes);
        CheckStable(units, sw::SaveCodec::EncodeUnits, sw::SaveCodec::DecodeUnits);
        sw::SaveValidator::CheckUnits(units, kLimits);
    } catch (const sw::PersistenceError&) {
    }
    return 0;
}
