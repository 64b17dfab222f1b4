#pragma once

#include "platform/ui/TextRuns.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace sw {

// Finds the game's fonts and keeps them open per face, size and weight. Noto Sans and the Noto
// Sans CJK collection are found through fontconfig; SAGEWOOD_FONT_SANS / SAGEWOOD_FONT_CJK (or
// the stored settings "font.sans" / "font.cjk") name other files. In a CJK collection the faces
// are 0 Japanese, 1 Korean, 2 Simplified Chinese. A font file that arrives after the start
// (Assets::ExpectLater: the browser's CJK fonts come after the first frame) opens nothing until it
// is there.
class SdlFonts {
public:
    struct Source {
        std::string path;
        long index = 0;
    };

    SdlFonts() = default;
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Locates every face; false (with a line naming each missing font) when one cannot be found.
    bool Init();
    const Source& SourceOf(FontFace face, bool bold) const;
    // nullptr when the face could not be opened (logged once).
    TTF_Font* Get(FontFace face, int pixelSize, bool bold);
    struct Metrics {
        int ascent = 0;
        int lineSkip = 0;
    };
    // A face's ascent and line skip at a size; false when the face cannot be opened (yet). A face
    // opened only for them is closed again: every line of Latin text keeps the CJK faces' taller
    // pitch, and a CJK face kept open at every size a label tries takes megabytes.
    bool MetricsOf(FontFace face, int pixelSize, bool bold, Metrics& out);
    // How many characters of `text` shown in `language` no face has a glyph for.
    int MissingGlyphs(const std::string& text, const std::string& language);
    void Close();
    // True once after a font file that was still arriving came: text drawn without it meanwhile
    // is to be drawn again.
    bool Refresh();

    // A font family's file and face index through fontconfig; empty path when not installed.
    static Source Locate(const std::string& pattern);

private:
    std::map<std::pair<int, bool>, Source> sources; // (face, bold)
    std::map<std::tuple<int, int, bool>, TTF_Font*> open;
    std::map<std::tuple<int, int, bool>, Metrics> metrics;
    std::vector<std::string> arriving; // font files named but not there yet
    bool ready = false;
};

} // namespace sw
