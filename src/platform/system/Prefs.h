#pragma once

#include <string>

namespace sw {

// The stored preferences: a small key-value store kept as a JSON file in the data folder.
// Changes stay in memory until Save, which replaces the file atomically.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // False (with a log line) when the file could not be written.
    static bool Save();
    // Forgets what is in memory; the next access reads the file of the current data folder.
    static void Reload();
};

} // namespace sw
