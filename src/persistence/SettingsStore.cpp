#include "persistence/SettingsStore.h"

#include "persistence/PersistenceError.h"
#include "platform/base/Log.h"

#include <exception>
#include <fstream>

namespace sw {

namespace {
// Copies kept aside are rare; past this many something else is wrong.
constexpr int kMaxAsideCopies = 100;
} // namespace

SettingsData SettingsStore::GetSettingsData(const std::optional<std::string>& storedText,
                                            const KeepAside& keepAside) {
    if (!storedText) {
        return SettingsData{};
    }
    try {
        return SettingsData::FromJson(*storedText);
    } catch (const std::exception& e) {
        Log::Failure("Error loading SettingsData", e.what(), "  at SettingsStore.GetSettingsData");
    }
    // The progress in that text is the player's: keep it before the next save replaces it.
    try {
        if (!keepAside) {
            throw PersistenceError("nowhere to keep it");
        }
        std::string where = keepAside(*storedText);
        Log::Warning("Unreadable SettingsData kept in " + where);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unreadable SettingsData could not be kept aside: ") + e.what());
    }
    return SettingsData{};
}

std::optional<std::string> SettingsStore::SaveSettingsData(const SettingsData& settings) {
    try {
        return settings.ToJson();
    } catch (const std::exception& e) {
        Log::Failure("Error saving SettingsData", e.what(), "  at SettingsStore.SaveSettingsData");
    }
    return std::nullopt;
}

SettingsStore::KeepAside SettingsStore::KeepAsideInFolder(std::filesystem::path folder) {
    return [folder](const std::string& text) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        for (int n = 1; n <= kMaxAsideCopies; ++n) {
            std::string name =
                "SettingsData.unreadable" + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".json";
            std::filesystem::path path = folder / name;
            if (std::filesystem::exists(path, ec)) {
                continue;
            }
            std::ofstream out(path, std::ios::binary);
            out << text;
            out.close();
            if (!out) {
                throw PersistenceError("cannot write " + path.string());
            }
            return path.string();
        }
        throw PersistenceError("too many unreadable copies in " + folder.string());
    };
}

} // namespace sw
