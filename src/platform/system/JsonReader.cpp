/*
 * Reads a JSON document through small cursors that share one parsed tree: a cursor holds the
 * source name, a pointer to its node and the path walked to reach it. FromFile hands the text to
 * FromText, which parses it and returns the root cursor; Child and Array make further cursors on
 * the same tree. The typed accessors find a node with Field and pass it through a check and a
 * conversion, and a missing field or wrong type ends in Fail, which throws a ContentError.
 */
#include "platform/system/JsonReader.h"

#include "platform/system/Files.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace sw {

using nlohmann::json;

namespace {
// Nodes travel as const void*, which keeps the JSON library out of the header. The cast holds only
// because the pointers given to the constructor here all point at a json.
const json& J(const void* p) {
    return *static_cast<const json*>(p);
}
} // namespace

JsonReader::JsonReader(std::shared_ptr<const std::string> source_, std::shared_ptr<const void> root_,
                       const void* node_, std::string path_)
    : source(std::move(source_)), root(std::move(root_)), node(node_), path(std::move(path_)) {}

JsonReader::~JsonReader() = default;
JsonReader::JsonReader(const JsonReader&) = default;
JsonReader& JsonReader::operator=(const JsonReader&) = default;

JsonReader JsonReader::FromFile(const std::string& path) {
    auto text = Files::ReadText(path);
    if (!text) {
        throw ContentError(path + ": file not found");
    }
    return FromText(*text, path);
}

JsonReader JsonReader::FromText(const std::string& text, const std::string& sourceName) {
    auto doc = std::make_shared<json>();
    try {
        *doc = json::parse(text);
    } catch (const json::exception& e) {
        throw ContentError(sourceName + ": not valid JSON: " + e.what());
    }
    // The raw pointer stays good because the document sits on the heap and root shares its
    // ownership. Turned into a shared_ptr to const void, doc still destroys the tree as a json.
    const void* node = doc.get();
    return JsonReader(std::make_shared<std::string>(sourceName), std::shared_ptr<const void>(doc), node, "");
}

// Inside "a", the name "b" gives "a.b" and "[2]" gives "a[2]" without a dot. An empty name stands
// for this node itself, so it gives the node's own path.
std::string JsonReader::FieldPath(const std::string& name) const {
    if (path.empty()) {
        return name;
    }
    if (!name.empty() && name[0] == '[') {
        return path + name;
    }
    return name.empty() ? path : path + "." + name;
}

// Never returns, so callers go on after a failed check without a return of their own. An empty
// name blames this node, shown as "(root)" when its path is empty too.
void JsonReader::Fail(const std::string& name, const std::string& message) const {
    std::string field = FieldPath(name);
    throw ContentError(*source + ": field " + (field.empty() ? "(root)" : field) + ": " + message);
}

bool JsonReader::Has(const std::string& name) const {
    const json& j = J(node);
    return j.is_object() && j.contains(name);
}

// The result is never null and points into the shared tree, so it lasts only as long as a cursor
// holds root.
const void* JsonReader::Field(const std::string& name) const {
    const json& j = J(node);
    if (!j.is_object()) {
        Fail("", "expected an object");
    }
    auto it = j.find(name);
    if (it == j.end()) {
        Fail(name, "missing");
    }
    return &*it;
}

JsonReader JsonReader::Child(const std::string& name) const {
    const void* f = Field(name);
    if (!J(f).is_object()) {
        Fail(name, "expected an object");
    }
    return JsonReader(source, root, f, FieldPath(name));
}

// Elements get indexed paths: the third one of "sizes" is "sizes[2]", so a later failure on it
// names its exact place. An empty list gives an empty vector.
std::vector<JsonReader> JsonReader::Array(const std::string& name) const {
    const void* f = Field(name);
    if (!J(f).is_array()) {
        Fail(name, "expected a list");
    }
    std::vector<JsonReader> out;
    const json& arr = J(f);
    for (size_t i = 0; i < arr.size(); ++i) {
        out.push_back(JsonReader(source, root, &arr[i], FieldPath(name) + "[" + std::to_string(i) + "]"));
    }
    return out;
}

// A node that is not an object gives an empty list instead of an error. The keys come sorted, as
// nlohmann::json stores objects in an ordered map, not in the order of the file.
std::vector<std::string> JsonReader::Keys() const {
    std::vector<std::string> keys;
    const json& j = J(node);
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            keys.push_back(it.key());
        }
    }
    return keys;
}

namespace {

// Takes integers and also whole numbers written with a fraction or exponent: 3.0 gives 3, while
// 2.5 and the text "3" fail.
int ToInt(const JsonReader& r, const json& v, const std::string& name) {
    if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
            r.Fail(name, "integer out of range");
        }
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The bound lies below the largest int, 2147483647, so the cast cannot overflow.
        if (std::floor(d) == d && std::abs(d) < 2e9) {
            return static_cast<int>(d);
        }
    }
    r.Fail(name, "expected a whole number");
}

// Integers are accepted as well: 3 reads as 3.0. A value such as 1e39 fits a double but not a
// float, and fails.
float ToFloat(const JsonReader& r, const json& v, const std::string& name) {
    if (!v.is_number()) {
        r.Fail(name, "expected a number");
    }
    double d = v.get<double>();
    // Past a float's range the value would read as infinity (and end in NaN arithmetic).
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        r.Fail(name, "expected a finite number");
    }
    return static_cast<float>(d);
}

std::string ToString(const JsonReader& r, const json& v, const std::string& name) {
    if (!v.is_string()) {
        r.Fail(name, "expected a text");
    }
    return v.get<std::string>();
}

} // namespace

int JsonReader::Int(const std::string& name) const {
    return ToInt(*this, J(Field(name)), name);
}
float JsonReader::Float(const std::string& name) const {
    return ToFloat(*this, J(Field(name)), name);
}

bool JsonReader::Bool(const std::string& name) const {
    const json& v = J(Field(name));
    if (!v.is_boolean()) {
        Fail(name, "expected true or false");
    }
    return v.get<bool>();
}

std::string JsonReader::String(const std::string& name) const {
    return ToString(*this, J(Field(name)), name);
}

// String has already failed for a missing field or a value that is not text, so only the form of
// the colour is left to check here.
Color JsonReader::ColorValue(const std::string& name) const {
    std::string text = String(name);
    Color c;
    if (!Color::FromHex(text.c_str(), c)) {
        Fail(name, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + text + "\"");
    }
    return c;
}

// One bad element throws, so the caller gets the whole list or none of it.
std::vector<int> JsonReader::IntArray(const std::string& name) const {
    std::vector<int> out;
    for (auto& item : Array(name)) {
        out.push_back(item.AsInt());
    }
    return out;
}

std::vector<float> JsonReader::FloatArray(const std::string& name) const {
    std::vector<float> out;
    for (auto& item : Array(name)) {
        out.push_back(item.AsFloat());
    }
    return out;
}

std::vector<std::string> JsonReader::StringArray(const std::string& name) const {
    std::vector<std::string> out;
    for (auto& item : Array(name)) {
        out.push_back(item.AsString());
    }
    return out;
}

// The empty name makes a failure report this node's own path, such as "sizes[2]".
int JsonReader::AsInt() const {
    return ToInt(*this, J(node), "");
}
float JsonReader::AsFloat() const {
    return ToFloat(*this, J(node), "");
}
std::string JsonReader::AsString() const {
    return ToString(*this, J(node), "");
}

} // namespace sw
