#include "platform/system/Prefs.h"

#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"

#include <nlohmann/json.hpp>

namespace sw {

namespace {

struct Store {
    bool loaded = false;
    std::string path;
    nlohmann::json values = nlohmann::json::object();
};

Store& S() {
    static Store s;
    return s;
}

Store& Loaded() {
    Store& s = S();
    std::string path = Files::Join(Application::DataFolder(), Prefs::kFileName);
    if (s.loaded && s.path == path) {
        return s;
    }
    s.loaded = true;
    s.path = path;
    s.values = nlohmann::json::object();
    auto text = Files::ReadText(path);
    if (!text) {
        return s;
    }
    try {
        auto parsed = nlohmann::json::parse(*text);
        if (!parsed.is_object()) {
            throw std::runtime_error("the preferences are not a JSON object");
        }
        s.values = std::move(parsed);
    } catch (const std::exception& e) {
        // Keep the unreadable file aside rather than overwrite it at the next save.
        std::string aside = path + ".unreadable";
        Files::WriteAtomic(aside, *text);
        Log::Error("Unreadable preferences kept as " + aside + ": " + e.what());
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
    return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Loaded().values[key] = value;
}

int Prefs::GetInt(const std::string& key, int fallback) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
    Loaded().values[key] = value;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    return it != v.end() && it->is_number() ? it->get<float>() : fallback;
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
    Store& s = Loaded();
    if (!Files::WriteAtomic(s.path, s.values.dump(1))) {
        Log::Error("Could not write the preferences to " + s.path);
        return false;
    }
    return true;
}

void Prefs::Reload() {
    S().loaded = false;
}

} // namespace sw
