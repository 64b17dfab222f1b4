#pragma once

#include "platform/base/Color.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sw {

// A content file that is missing, malformed or incomplete. The message names the file and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict reading of a JSON content file: every accessor names the file and the field path in
// its error, so a broken asset stops the start with one clear line.
class JsonReader {
public:
    static JsonReader FromFile(const std::string& path);
    static JsonReader FromText(const std::string& text, const std::string& sourceName);
    ~JsonReader();
    JsonReader(const JsonReader&);
    JsonReader& operator=(const JsonReader&);

    bool Has(const std::string& name) const;
    JsonReader Child(const std::string& name) const;
    std::vector<JsonReader> Array(const std::string& name) const;
    std::vector<std::string> Keys() const;

    int Int(const std::string& name) const;
    float Float(const std::string& name) const;
    bool Bool(const std::string& name) const;
    std::string String(const std::string& name) const;
    // "#rrggbb" or "#rrggbbaa".
    Color ColorValue(const std::string& name) const;
    std::vector<int> IntArray(const std::string& name) const;
    std::vector<float> FloatArray(const std::string& name) const;
    std::vector<std::string> StringArray(const std::string& name) const;

    // This node read as a value (for arrays of plain values).
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;

    // "file: field a.b[2].c: message".
    [[noreturn]] void Fail(const std::string& name, const std::string& message) const;
    const std::string& Path() const { return path; }
    const std::string& Source() const { return *source; }

private:
    JsonReader(std::shared_ptr<const std::string> source, std::shared_ptr<const void> root, const void* node,
               std::string path);
    const void* Field(const std::string& name) const;
    std::string FieldPath(const std::string& name) const;

    std::shared_ptr<const std::string> source;
    std::shared_ptr<const void> root; // keeps the parsed document alive
    const void* node = nullptr;       // a nlohmann::json inside root
    std::string path;
};

} // namespace sw
