/*
 * Keeps the preferences as one JSON object in memory, shared by the whole program. Calls other
 * than Reload go through Loaded, which reads the file on first use, after a Reload, or when the
 * data folder has changed. Setters touch only the memory copy, and Save writes it out whole. A
 * file that cannot be used goes to SetAside, which records the outcome and, if the file could not
 * be moved, sets the flag that makes Save refuse.
 */
#include "platform/system/Prefs.h"

#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace sw {

namespace {

// The defaults describe a missing file: no values, state NONE and saving allowed. The path tells
// Loaded which file the values belong to.
struct Store {
    bool loaded = false;
    std::string path;
    nlohmann::json values = nlohmann::json::object();
    Prefs::FileState state = Prefs::FileState::NONE;
    bool held = false;
};

Store& S() {
    static Store s;
    return s;
}

// The player's options and progress are in that file: keep it before anything replaces it.
void SetAside(Store& s, const std::string& folder, const std::string& why) {
    std::string error;
    if (auto to = Files::MoveAside(s.path, folder, Prefs::kAsideStem, "", error)) {
        // The old file is out of the way, so held stays false and Save may create a new one.
        s.state = Prefs::FileState::SET_ASIDE;
        Log::Warning("The preferences could not be read (" + why + "): the file is kept as " + *to +
                     " and the game starts with default settings");
        return;
    }
    s.state = Prefs::FileState::HELD;
    s.held = true;
    Log::Error("The preferences could not be read (" + why + ") nor kept aside (" + error +
               "): the game plays with default settings in memory and leaves " + s.path + " as it is");
}

Store& Loaded() {
    Store& s = S();
    std::string folder = Application::DataFolder();
    std::string path = Files::Join(folder, Prefs::kFileName);
    // The folder is asked for on each call, so a changed data folder switches to its own file;
    // changes not yet saved for the old one are dropped.
    if (s.loaded && s.path == path) {
        return s;
    }
    s = Store{};
    // Marked before reading, so a missing or unusable file is not tried again on each access.
    // SetAside also needs the path already set.
    s.loaded = true;
    s.path = path;
    FileRead file = Files::Read(path);
    if (file.status == FileRead::Status::MISSING) {
        return s;
    }
    if (file.status == FileRead::Status::FAILED) {
        SetAside(s, folder, file.error);
        return s;
    }
    try {
        auto parsed = nlohmann::json::parse(file.bytes);
        if (!parsed.is_object()) {
            // Caught just below, so valid JSON of the wrong kind, such as [1], is set aside like
            // broken text. The values are replaced only after this check and stay an empty object
            // otherwise.
            throw std::runtime_error("the preferences are not a JSON object");
        }
        s.values = std::move(parsed);
        s.state = Prefs::FileState::READ;
    } catch (const std::exception& e) {
        SetAside(s, folder, path + ": " + e.what());
    }
    return s;
}

} // namespace

bool Prefs::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    // A value of another type gives the fallback, not an error, although HasKey reports the key as
    // present.
    return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::optional<std::string> Prefs::GetStoredText(const std::string& key) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end()) {
        return std::nullopt;
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Loaded().values[key] = value;
}

int Prefs::GetInt(const std::string& key, int fallback) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    // Only integers count: a stored 7.0 gives the fallback, whereas GetFloat takes integers too.
    return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
    Loaded().values[key] = value;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end() || !it->is_number()) {
        return fallback;
    }
    // A number past a float's range would not convert: it is not one this store wrote.
    double d = it->get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d)
                                                                                 : fallback;
}

void Prefs::SetFloat(const std::string& key, float value) {
    Loaded().values[key] = value;
}

void Prefs::DeleteKey(const std::string& key) {
    Loaded().values.erase(key);
}

void Prefs::DeleteAll() {
    Loaded().values = nlohmann::json::object();
}

bool Prefs::Save() {
    // Loading first means that a Save before any other access writes back what the file held, not
    // an empty store.
    Store& s = Loaded();
    if (s.held) {
        return false;
    }
    if (!Files::WriteAtomic(s.path, s.values.dump(1))) {
        Log::Error("Could not write the preferences to " + s.path);
        return false;
    }
    return true;
}

void Prefs::HoldWrites() {
    // Set through Loaded because the first load resets the whole store and would wipe a flag set
    // before it.
    Loaded().held = true;
}

Prefs::FileState Prefs::State() {
    return Loaded().state;
}

void Prefs::Reload() {
    // Uses S, not Loaded, so nothing is read until the next access; unsaved changes are lost then.
    S().loaded = false;
}

} // namespace sw
