/*
 * Turns a text drawing of a map into images, one pixel per character, in the colours that the map
 * types read back. Parse first splits the text into sections, remembering the file line of each
 * row, then checks each grid and paints it through the glyph table of its kind. A [special] grid
 * is compared with the [land] grid, so the land has to come earlier in the text. The first fault
 * throws, and no partial result is returned. ParseFile feeds Parse from disk, and OutputPath names
 * the image of a layer.
 */
#include "map/generator/MapImageSource.h"

#include "map/generator/MapLandType.h"
#include "map/generator/MapSpecialType.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <optional>
#include <sstream>

namespace sw {

namespace {

struct Glyph {
    char c;
    std::optional<MapColor> color; // nothing: a clear pixel
};

// The dot has an entry without a colour, so Find returns a glyph for it; a null result is kept for
// characters that mean nothing.
const Glyph kQuadrantGlyphs[] = {
    {'0', MapColor::GREEN}, {'1', MapColor::BLACK}, {'2', MapColor::RED},
    {'3', MapColor::BLUE},  {'.', std::nullopt},
};

// The colours come from the table that MapLandTypeFromColor searches, so a painted pixel reads
// back as its own type. That table is constexpr and thus ready when these arrays are filled at
// program start.
const Glyph kLandGlyphs[] = {
    {'.', MapLandTypeColor(MapLandType::EMPTY)},  {'L', MapLandTypeColor(MapLandType::LAND)},
    {'#', MapLandTypeColor(MapLandType::VOID)},   {'x', MapLandTypeColor(MapLandType::DARK)},
    {'a', MapLandTypeColor(MapLandType::PATH_A)}, {'b', MapLandTypeColor(MapLandType::PATH_B)},
    {'c', MapLandTypeColor(MapLandType::PATH_C)}, {'d', MapLandTypeColor(MapLandType::PATH_D)},
};

// No character here may also stand in kLandGlyphs: Parse tries this table first, so a shared one
// would turn plain land into a special. Case matters, as 'a' is corridor A and 'A' is the altar.
const Glyph kSpecialGlyphs[] = {
    {'1', MapSpecialTypeColor(MapSpecialType::DB_FIRST)},
    {'2', MapSpecialTypeColor(MapSpecialType::DB_SECOND)},
    {'K', MapSpecialTypeColor(MapSpecialType::DARK_SAGE)},
    {'P', MapSpecialTypeColor(MapSpecialType::DARK_PROTECTOR)},
    {'S', MapSpecialTypeColor(MapSpecialType::SAGE)},
    {'A', MapSpecialTypeColor(MapSpecialType::ALTAR)},
    {'U', MapSpecialTypeColor(MapSpecialType::PURIFY)},
};

// A land character repeated in the special grid: no special on that cell.
const Glyph kNoSpecial = {'.', MapSpecialTypeColor(MapSpecialType::NONE)};

template <size_t N>
const Glyph* Find(const Glyph (&glyphs)[N], char c) {
    for (const auto& g : glyphs) {
        if (g.c == c) {
            return &g;
        }
    }
    return nullptr;
}

// rows and lineNumbers run in parallel. Skipped lines leave gaps, so the file line of a row cannot
// be computed from its index.
struct Section {
    std::string kind;
    int headerLine = 0;
    std::vector<std::string> rows;
    std::vector<int> lineNumbers;
};

[[noreturn]] void Fail(const std::string& source, int line, const std::string& message) {
    throw ContentError(source + ": line " + std::to_string(line) + ": " + message);
}

// Windows line ends leave a '\r' after getline, which would count as an extra column. Leading
// blanks stay, so an indented header is not seen as one.
std::string StripLineEnd(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
    return s;
}

} // namespace

std::vector<MapImageSource::Layer> MapImageSource::Parse(const std::string& text,
                                                         const std::string& sourceName) {
    std::vector<Section> sections;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = StripLineEnd(line);
        if (!line.empty() && line.front() == '[') {
            // A lone "[" fails here too, so the length is at least 2 below and size() - 2 cannot
            // wrap.
            if (line.back() != ']') {
                Fail(sourceName, number, "a section header reads \"[kind]\"");
            }
            Section s;
            s.kind = line.substr(1, line.size() - 2);
            s.headerLine = number;
            if (s.kind != "quadrant" && s.kind != "land" && s.kind != "special") {
                Fail(sourceName, number, "unknown section \"" + s.kind + "\" (quadrant, land or special)");
            }
            for (const auto& other : sections) {
                if (other.kind == s.kind) {
                    Fail(sourceName, number, "a second [" + s.kind + "] section");
                }
            }
            sections.push_back(s);
            continue;
        }
        if (sections.empty() || line.empty() || line.front() == ';') {
            continue;
        }
        sections.back().rows.push_back(line);
        sections.back().lineNumbers.push_back(number);
    }
    if (sections.empty()) {
        Fail(sourceName, number, "no [quadrant], [land] or [special] section");
    }

    // sections no longer grows from here on, so the pointer stays valid. Duplicate kinds were
    // refused above, so there is at most one [land].
    const Section* land = nullptr;
    for (const auto& s : sections) {
        if (s.kind == "land") {
            land = &s;
        }
    }

    std::vector<Layer> layers;
    for (const auto& s : sections) {
        if (s.rows.empty()) {
            Fail(sourceName, s.headerLine, "the [" + s.kind + "] section has no rows");
        }
        const int width = static_cast<int>(s.rows.front().size());
        const int height = static_cast<int>(s.rows.size());
        if (s.kind == "special") {
            // Sections are checked in file order, so a land grid that comes first has had all its
            // row widths verified by now. Comparing its first row is then enough to keep the land
            // lookup below in range.
            if (land == nullptr || land->headerLine > s.headerLine) {
                Fail(sourceName, s.headerLine,
                     "the [special] grid repeats the land: a [land] section must come first");
            }
            if (static_cast<int>(land->rows.size()) != height ||
                static_cast<int>(land->rows.front().size()) != width) {
                Fail(sourceName, s.headerLine, "the [special] grid must have the size of the [land] grid");
            }
        }
        std::vector<uint8_t> rgba;
        rgba.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        for (int row = 0; row < height; ++row) {
            const std::string& r = s.rows[static_cast<size_t>(row)];
            int lineNo = s.lineNumbers[static_cast<size_t>(row)];
            if (static_cast<int>(r.size()) != width) {
                Fail(sourceName, lineNo,
                     "row of " + std::to_string(r.size()) + " characters in a grid " + std::to_string(width) +
                         " wide");
            }
            for (int col = 0; col < width; ++col) {
                char c = r[static_cast<size_t>(col)];
                const Glyph* g = nullptr;
                if (s.kind == "quadrant") {
                    g = Find(kQuadrantGlyphs, c);
                } else if (s.kind == "land") {
                    // A special character hides the land beneath it, which is not compared. A
                    // character in neither table leaves g null for the error below.
                    g = Find(kLandGlyphs, c);
                } else if ((g = Find(kSpecialGlyphs, c)) == nullptr && Find(kLandGlyphs, c) != nullptr) {
                    char under = land->rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
                    if (c != under) {
                        Fail(sourceName, lineNo,
                             "column " + std::to_string(col + 1) + ": '" + std::string(1, c) +
                                 "' does not repeat the land grid's '" + std::string(1, under) + "'");
                    }
                    // The land glyph's own colour must not be used: '.' is green as land, but
                    // green in a special image reads as DARK_SAGE.
                    g = &kNoSpecial;
                }
                if (g == nullptr) {
                    Fail(sourceName, lineNo,
                         "column " + std::to_string(col + 1) + ": '" + std::string(1, c) +
                             "' means nothing in [" + s.kind + "]");
                }
                std::optional<MapColor> color = g->color;
                Color px = color ? MapColorValue(*color) : Color::Clear();
                auto byte = [](float v) {
                    return static_cast<uint8_t>(v > 0.5f ? 255 : 0);
                };
                rgba.push_back(byte(px.r));
                rgba.push_back(byte(px.g));
                rgba.push_back(byte(px.b));
                rgba.push_back(byte(px.a));
            }
        }
        layers.push_back({s.kind, PixelImage(width, height, std::move(rgba))});
    }
    return layers;
}

std::vector<MapImageSource::Layer> MapImageSource::ParseFile(const std::string& path) {
    auto text = Files::ReadText(path);
    if (!text) {
        throw ContentError(path + ": file not found");
    }
    return Parse(*text, path);
}

std::string MapImageSource::OutputPath(const std::string& sourcePath, const std::string& kind,
                                       size_t layerCount) {
    std::string stem = sourcePath;
    auto dot = stem.rfind('.');
    auto slash = stem.find_last_of("/\\");
    // A dot before the last separator belongs to a folder: "maps.v2/x" has its dot at 4 and its
    // slash at 7, so nothing is cut off.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        stem = stem.substr(0, dot);
    }
    return layerCount == 1 ? stem + ".png" : stem + "_" + kind + ".png";
}

} // namespace sw
