#pragma once

#include <optional>
#include <string>

namespace sw {

// The stored preferences: a small key-value store kept as a JSON file in the data folder.
// Changes stay in memory until Save, which replaces the file atomically.
//
// A file that is there but cannot be used (no permission, a read error, a folder in its place,
// text that is not a JSON object) is never taken for a missing one: it is moved aside under a
// numbered name and the store starts empty; when even that fails, the store starts empty in
// memory and never writes over the file. One log line says which.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    // Unusable files are kept as "prefs.json.unreadable", "prefs.json.unreadable-2", ...
    static constexpr const char* kAsideStem = "prefs.json.unreadable";

    enum class FileState {
        NONE,      // no file yet
        READ,      // read as it was
        SET_ASIDE, // unusable, moved aside: the store started empty
        HELD,      // unusable and left where it is: the store is empty and never written
    };

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    // The stored value as text: a string's own text, any other value as its JSON text.
    static std::optional<std::string> GetStoredText(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // False when nothing was written: the file could not be written (with a log line), or writes
    // are held back.
    static bool Save();
    // From now on Save writes nothing in this run: the file holds something kept nowhere else.
    static void HoldWrites();
    static FileState State();
    // Forgets what is in memory; the next access reads the file of the current data folder.
    static void Reload();
};

} // namespace sw
