#pragma once

#include "persistence/SettingsData.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sw {

// Loads and stores the settings record as the text of the preferences key "SettingsData". The
// preferences store itself is the engine's: these functions take the stored text in and give the text
// to store out. Failures are logged here and never thrown.
class SettingsStore {
public:
    static constexpr const char* kKey = "SettingsData";

    // Keeps unreadable stored text somewhere safe and says where, for the log; throws when it cannot.
    using KeepAside = std::function<std::string(const std::string& text)>;

    // The stored record, or a default one when nothing is stored or the text is not a JSON object. A
    // member of the wrong type keeps its default and the rest is read. Whenever something could not be
    // read, the text is logged and handed to keepAside first, before any later save overwrites it; when
    // that fails, `mustNotOverwrite` is set: the stored text is then the only copy of the player's data.
    static SettingsData GetSettingsData(const std::optional<std::string>& storedText,
                                        const KeepAside& keepAside, bool* mustNotOverwrite = nullptr);
    // The text to store under kKey; nothing (after logging) when it could not be made.
    static std::optional<std::string> SaveSettingsData(const SettingsData& settings);
    // Writes the text to a new file beside the preferences: "SettingsData.unreadable.json", or with
    // "-2", "-3", ... when earlier copies are still there. The copy is checked once written.
    static KeepAside KeepAsideInFolder(std::filesystem::path folder);
};

} // namespace sw
