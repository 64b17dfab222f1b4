/*
 * Turns stored text into settings and back, with failures logged instead of thrown. Loading
 * collects the problems found by the JSON reader, logs them as one line and hands the original
 * text to the keepAside callback before returning what could be read. If that callback fails, the
 * caller learns through a flag that it must not save over the text.
 */
#include "persistence/SettingsStore.h"

#include "persistence/PersistenceError.h"
#include "platform/base/Log.h"
#include "platform/system/Files.h"

#include <exception>

namespace sw {

SettingsData SettingsStore::GetSettingsData(const std::optional<std::string>& storedText,
                                            const KeepAside& keepAside, bool* mustNotOverwrite) {
    if (!storedText) {
        return SettingsData{};
    }
    SettingsData settings;
    std::vector<std::string> problems;
    try {
        settings = SettingsData::FromJson(*storedText, &problems);
    } catch (const std::exception& e) {
        settings = SettingsData{};
        problems = {e.what()};
    }
    if (problems.empty()) {
        return settings;
    }
    std::string text = problems.front();
    for (size_t i = 1; i < problems.size(); ++i) {
        text += "; " + problems[i];
    }
    Log::Failure("Error loading SettingsData", text, "  at SettingsStore.GetSettingsData");
    // Empty text is logged as a failure but never blocks later saves.
    if (storedText->empty()) {
        return settings; // nothing in it to keep
    }
    // The progress in that text is the player's: keep it before the next save replaces it.
    try {
        // A missing callback takes the same path as one that failed, so the flag below is set for
        // it too.
        if (!keepAside) {
            throw PersistenceError("nowhere to keep it");
        }
        std::string where = keepAside(*storedText);
        Log::Warning("Unreadable SettingsData kept in " + where);
    } catch (const std::exception& e) {
        // The flag is only ever raised here, so the caller has to start it at false.
        if (mustNotOverwrite != nullptr) {
            *mustNotOverwrite = true;
        }
        Log::Error(std::string("Unreadable SettingsData could not be kept aside: ") + e.what() +
                   "; the preferences are not written in this run");
    }
    return settings;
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
    // The folder is captured by value because the callback outlives this call.
    return [folder](const std::string& text) {
        if (text.empty()) {
            throw PersistenceError("the stored text is empty");
        }
        std::error_code ec;
        // The error code keeps this from throwing and is not examined; the result of the write
        // below decides.
        std::filesystem::create_directories(folder, ec);
        std::string error;
        auto path = Files::WriteAside(text, folder.string(), "SettingsData.unreadable", ".json", error);
        if (!path) {
            throw PersistenceError(error);
        }
        return *path;
    };
}

} // namespace sw
