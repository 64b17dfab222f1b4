/*
 * Reads the size, pivot and borders of SVG art from its root tag and keeps the result for each
 * name. Find answers from the map, or reads the file, has ParseSvg check it and stores the
 * outcome, null when that failed. The second Find spares even the map look-up while the caller's
 * memo matches in name and generation. Clear therefore has to change the generation whenever it
 * empties the map.
 */
#include "platform/draw/SpriteCatalog.h"

#include "platform/base/Log.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

namespace sw {

namespace {

// `nextId` carries on through a Clear, so art that is loaded again gets a new id and no old one is
// given out twice.
struct CatalogState {
    std::map<std::string, std::unique_ptr<SpriteInfo>> known; // nullptr: missing, already logged
    unsigned generation = 1;                                  // changes when `known` is cleared
    int nextId = 0;
};

CatalogState& State() {
    static CatalogState s;
    return s;
}

// The value of attribute `name` inside the root tag, or empty.
std::string Attribute(const std::string& tag, const std::string& name) {
    // A hit may lie inside a longer name: "width" is also found in "stroke-width", where the
    // character before it is a dash and not a space. Such hits are passed over and the search goes
    // on behind them.
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        bool boundary = pos > 0 && (std::isspace(static_cast<unsigned char>(tag[pos - 1])) != 0);
        size_t eq = pos + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq])) != 0) {
            ++eq;
        }
        if (boundary && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])) != 0) {
                ++q;
            }
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                size_t end = tag.find(tag[q], q + 1);
                if (end != std::string::npos) {
                    return tag.substr(q + 1, end - q - 1);
                }
            }
        }
        pos += name.size();
    }
    return {};
}

// Commas count as spaces and a "px" suffix is dropped: "0,4 12px" gives 0, 4 and 12, while "50%"
// throws. Blank text gives an empty list, so callers check the count themselves.
std::vector<float> Numbers(const std::string& text, const std::string& name, const std::string& attr) {
    std::vector<float> out;
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        float v = std::strtof(word.c_str(), &end);
        std::string rest = end != nullptr ? std::string(end) : std::string();
        if (end == word.c_str() || (!rest.empty() && rest != "px")) {
            throw ContentError(SpriteCatalog::SvgPath(name) + ": attribute " + attr + ": not a number: \"" +
                               word + "\"");
        }
        out.push_back(v);
    }
    return out;
}

} // namespace

std::string SpriteCatalog::SvgPath(const std::string& name) {
    return Assets::Path("art/" + name + ".svg");
}

SpriteInfo SpriteCatalog::ParseSvg(const std::string& svgText, const std::string& name) {
    size_t start = svgText.find("<svg");
    // A missing start is passed on as npos, which lets one test cover both a missing element and
    // an unclosed tag.
    size_t end = start == std::string::npos ? start : svgText.find('>', start);
    if (end == std::string::npos) {
        throw ContentError(SvgPath(name) + ": no <svg> element");
    }
    // Cutting out the root tag keeps the width and height of inner elements from being found.
    std::string tag = svgText.substr(start, end - start);
    SpriteInfo info;
    info.name = name;
    // Reads an attribute that must hold exactly one number. Attribute returns empty text both for
    // a missing and for an empty value, so the two are treated alike: an error when required,
    // otherwise the fallback.
    auto one = [&](const char* attr, bool required, float fallback) {
        std::string v = Attribute(tag, attr);
        if (v.empty()) {
            if (required) {
                throw ContentError(SvgPath(name) + ": attribute " + attr + ": missing");
            }
            return fallback;
        }
        auto n = Numbers(v, name, attr);
        if (n.size() != 1) {
            throw ContentError(SvgPath(name) + ": attribute " + attr + ": expected one number");
        }
        return n[0];
    };
    float w = one("width", true, 0);
    float h = one("height", true, 0);
    // Checked before rounding: 0.6 would round to 1 but is refused, while 12.5 is accepted and
    // becomes 13.
    if (w < 1 || h < 1) {
        throw ContentError(SvgPath(name) + ": attribute width/height: must be at least 1 pixel");
    }
    info.width = static_cast<int>(w + 0.5f);
    info.height = static_cast<int>(h + 0.5f);
    info.pixelsPerUnit = one("data-ppu", false, kDefaultPixelsPerUnit);
    if (info.pixelsPerUnit <= 0) {
        throw ContentError(SvgPath(name) + ": attribute data-ppu: must be above 0");
    }
    if (std::string p = Attribute(tag, "data-pivot"); !p.empty()) {
        auto n = Numbers(p, name, "data-pivot");
        if (n.size() != 2) {
            throw ContentError(SvgPath(name) + ": attribute data-pivot: expected \"x y\"");
        }
        info.pivot = {n[0], n[1]};
    }
    if (std::string b = Attribute(tag, "data-border"); !b.empty()) {
        auto n = Numbers(b, name, "data-border");
        // The count comes first so that the indices exist. Opposite borders may meet but not
        // overlap: at width 10, left 4 and right 6 pass, left 4 and right 7 do not.
        if (n.size() != 4 || n[0] + n[2] > w || n[1] + n[3] > h) {
            throw ContentError(SvgPath(name) +
                               ": attribute data-border: expected \"left bottom right top\" within the size");
        }
        info.borderLeft = n[0];
        info.borderBottom = n[1];
        info.borderRight = n[2];
        info.borderTop = n[3];
    }
    return info;
}

const SpriteInfo* SpriteCatalog::Find(const std::string& name) {
    auto& known = State().known;
    if (auto it = known.find(name); it != known.end()) {
        // May be null for art that failed before, which is then neither read nor logged again.
        return it->second.get();
    }
    std::unique_ptr<SpriteInfo> info;
    std::string path = SvgPath(name);
    if (auto text = Files::ReadText(path)) {
        try {
            info = std::make_unique<SpriteInfo>(ParseSvg(*text, name));
        } catch (const ContentError& e) {
            Log::Error(std::string("Broken art: ") + e.what());
        }
    } else {
        Log::Error("Missing art \"" + name + "\": no file " + path);
    }
    if (info) {
        // Numbered in order of loading from 0; art that failed takes no id.
        info->id = State().nextId++;
    }
    const SpriteInfo* out = info.get();
    known[name] = std::move(info);
    return out;
}

const SpriteInfo* SpriteCatalog::Find(const std::string& name, SpriteLookup& memo) {
    // A null result is remembered too. After a Clear the generations differ, so the freed pointer
    // in the memo is replaced before it can be returned.
    if (memo.generation != State().generation || memo.name != name) {
        memo.info = Find(name);
        memo.name = name;
        memo.generation = State().generation;
    }
    return memo.info;
}

// Asks only for the file and leaves the cache alone, so broken art exists here although Find
// returns nullptr for it.
bool SpriteCatalog::Exists(const std::string& name) {
    return Files::Exists(SvgPath(name));
}

std::vector<std::string> SpriteCatalog::AllNames() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    fs::path root = Assets::Path("art");
    std::error_code ec;
    // With the error code, a missing art folder gives an empty list instead of an exception.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") {
            fs::path rel = fs::relative(it->path(), root);
            rel.replace_extension();
            // The names have the form that Find takes, with forward slashes on every platform:
            // fx/spark.svg under the root becomes "fx/spark".
            out.push_back(rel.generic_string());
        }
    }
    // Directory order is unspecified; sorting makes the list the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

// Frees the SpriteInfo objects, so plain pointers from Find must not outlive this call; look-ups
// through a memo renew themselves.
void SpriteCatalog::Clear() {
    State().known.clear();
    ++State().generation;
}

} // namespace sw
