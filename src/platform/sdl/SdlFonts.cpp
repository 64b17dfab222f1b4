#include "platform/sdl/SdlFonts.h"

#include "platform/base/Log.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/Prefs.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>

namespace sw {

namespace {

// The environment variable wins over the setting. A variable set to nothing counts as unset, and
// an empty result means no override, so Init goes on to Locate.
std::string Override(const char* env, const char* setting) {
    if (const char* v = std::getenv(env); v != nullptr && *v != '\0') {
        return v;
    }
    return Prefs::GetString(setting);
}

const char* FamilyOf(FontFace face) {
    switch (face) {
    case FontFace::SANS:
        return "Noto Sans";
    case FontFace::CJK_JP:
        return "Noto Sans CJK JP";
    case FontFace::CJK_KR:
        return "Noto Sans CJK KR";
    case FontFace::CJK_SC:
        return "Noto Sans CJK SC";
    }
    return "Noto Sans";
}

// Used only for override paths, which carry no face index; Locate gets its index from fontconfig.
// One CJK override serves three faces: Korean opens face 1 of that file, so the file must be a
// collection in this order.
long CollectionIndex(FontFace face) {
    switch (face) {
    case FontFace::CJK_JP:
        return 0;
    case FontFace::CJK_KR:
        return 1;
    case FontFace::CJK_SC:
        return 2;
    case FontFace::SANS:
        return 0;
    }
    return 0;
}

} // namespace

SdlFonts::~SdlFonts() {
    Close();
}

// An empty path in the result means no font of the wanted family was found.
SdlFonts::Source SdlFonts::Locate(const std::string& pattern) {
    Source out;
#ifdef __EMSCRIPTEN__
    // The browser has no fontconfig: its page names the packed font files through the settings.
    (void)pattern;
    return out;
#else
    if (FcInit() == FcFalse) {
        return out;
    }
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat == nullptr) {
        return out;
    }
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (match == nullptr) {
        return out;
    }
    // fontconfig always answers with something; only take a font of the family asked for.
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // The family is what stands before the first colon: "Noto Sans:weight=bold" gives "Noto Sans".
    std::string wanted = pattern.substr(0, pattern.find(':'));
    bool sameFamily = false;
    // A font may carry several family names, so one equal name among them is enough.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        sameFamily = sameFamily || wanted == reinterpret_cast<const char*>(family);
    }
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to `match`, so it is copied before the pattern is destroyed.
        out.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        out.index = index;
    }
    FcPatternDestroy(match);
    return out;
#endif
}

// Returns false when SDL_ttf fails to start or a regular face has no file; a missing bold alone is
// no failure. After an SDL_ttf failure `ready` stays unset, so the next Get that finds no open
// font tries again.
bool SdlFonts::Init() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    std::string sans = Override("SAGEWOOD_FONT_SANS", "font.sans");
    std::string sansBold = Override("SAGEWOOD_FONT_SANS_BOLD", "font.sansBold");
    std::string cjk = Override("SAGEWOOD_FONT_CJK", "font.cjk");
    std::string cjkBold = Override("SAGEWOOD_FONT_CJK_BOLD", "font.cjkBold");
    bool ok = true;
    for (FontFace face : {FontFace::SANS, FontFace::CJK_JP, FontFace::CJK_KR, FontFace::CJK_SC}) {
        // Regular goes first, because a missing bold copies the regular entry stored in the pass
        // before.
        for (bool bold : {false, true}) {
            const std::string& forced =
                face == FontFace::SANS ? (bold ? sansBold : sans) : (bold ? cjkBold : cjk);
            Source s;
            if (!forced.empty()) {
                s = {forced, CollectionIndex(face)};
            } else {
                s = Locate(std::string(FamilyOf(face)) + (bold ? ":weight=bold" : ":weight=regular"));
            }
            // A path on its way is accepted without an existence check. The CJK faces can share
            // one override file, so it is listed once.
            if (!s.path.empty() && Assets::Arriving(s.path)) {
                if (std::find(arriving.begin(), arriving.end(), s.path) == arriving.end()) {
                    arriving.push_back(s.path);
                }
            } else if (s.path.empty() || !Files::Exists(s.path)) {
                if (bold) {
                    // Without a bold file, the regular face is drawn emboldened.
                    s = sources[{static_cast<int>(face), false}];
                } else {
                    Log::Error(std::string("Missing font \"") + FamilyOf(face) + "\"" +
                               (forced.empty()
                                    ? " (not found by fontconfig; install fonts-noto-core and "
                                      "fonts-noto-cjk, or set SAGEWOOD_FONT_SANS / SAGEWOOD_FONT_CJK)"
                                    : ": no file " + forced));
                    ok = false;
                }
            }
            sources[{static_cast<int>(face), bold}] = s;
        }
    }
    // Set even when a face is missing, so that Get does not repeat the search and its errors.
    ready = true;
    return ok;
}

const SdlFonts::Source& SdlFonts::SourceOf(FontFace face, bool bold) const {
    static const Source none;
    auto it = sources.find({static_cast<int>(face), bold});
    return it == sources.end() ? none : it->second;
}

// May return null. The font stays owned by `open`, so callers must not close it.
TTF_Font* SdlFonts::Get(FontFace face, int pixelSize, bool bold) {
    auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
    if (auto it = open.find(key); it != open.end()) {
        return it->second;
    }
    if (!ready) {
        Init();
    }
    auto Arriving = [this](const Source& s) {
        return !arriving.empty() && std::find(arriving.begin(), arriving.end(), s.path) != arriving.end();
    };
    const Source* source = &SourceOf(face, bold);
    if (Arriving(*source)) {
        // Not there yet: a bold face stands in emboldened, and Refresh opens the real one later.
        if (!bold || Arriving(SourceOf(face, false))) {
            // Nothing is stored in `open` here, so a later call looks again once the file has
            // landed.
            return nullptr;
        }
        source = &SourceOf(face, false);
    }
    const Source& s = *source;
    TTF_Font* f = nullptr;
    if (!s.path.empty()) {
        f = TTF_OpenFontIndex(s.path.c_str(), pixelSize, s.index);
        if (f == nullptr) {
            Log::Error("Font " + s.path + " (face " + std::to_string(s.index) +
                       ") could not be opened: " + TTF_GetError());
        } else {
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            // The same path alone proves nothing, since a collection holds many faces in one file.
            // Only when the index is equal too is this the regular face standing in, and then the
            // bold style is added.
            if (bold && s.path == SourceOf(face, false).path && s.index == SourceOf(face, false).index) {
                TTF_SetFontStyle(f, TTF_STYLE_BOLD);
            }
        }
    }
    // A failed open is stored as null too, so the error is logged once per key until Close.
    open[key] = f;
    return f;
}

// Measures without leaving a font open just for that. On false, `out` is untouched and nothing is
// remembered.
bool SdlFonts::MetricsOf(FontFace face, int pixelSize, bool bold, Metrics& out) {
    auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
    if (auto it = metrics.find(key); it != metrics.end()) {
        out = it->second;
        return true;
    }
    // Must be read before Get, which adds the entry itself. A font that was already open stays
    // open, as others may hold its pointer.
    bool wasOpen = open.count(key) != 0;
    TTF_Font* f = Get(face, pixelSize, bold);
    if (f == nullptr) {
        return false;
    }
    out.ascent = TTF_FontAscent(f);
    out.lineSkip = TTF_FontLineSkip(f);
    metrics[key] = out;
    if (!wasOpen) {
        TTF_CloseFont(f);
        open.erase(key);
    }
    return true;
}

void SdlFonts::Close() {
    for (auto& [key, f] : open) {
        if (f != nullptr && TTF_WasInit() != 0) {
            TTF_CloseFont(f);
        }
    }
    open.clear();
    metrics.clear();
}

// True when at least one file has landed since the last call: with two waiting and one done, the
// count falls from 2 to 1 and all fonts are closed.
bool SdlFonts::Refresh() {
    size_t before = arriving.size();
    arriving.erase(std::remove_if(arriving.begin(), arriving.end(),
                                  [](const std::string& path) { return !Assets::Arriving(path); }),
                   arriving.end());
    if (arriving.size() == before) {
        return false;
    }
    Close(); // stand-ins go; every face opens again as it is asked for
    return true;
}

// Counts occurrences, not distinct characters: one missing character used three times adds 3.
int SdlFonts::MissingGlyphs(const std::string& text, const std::string& language) {
    int missing = 0;
    for (const TextRun& run : TextRuns::Split(text, language)) {
        TTF_Font* font = Get(run.face, 24, false);
        for (size_t pos = run.begin; pos < run.end;) {
            // Next moves `pos` on; the loop has no step of its own.
            uint32_t cp = TextRuns::Next(text, pos);
            // Control characters such as a newline (0x0A) are not counted. With no font, every
            // other character in the run counts as missing, even if the file is merely still
            // arriving.
            if (cp >= 0x20 && (font == nullptr || TTF_GlyphIsProvided32(font, cp) == 0)) {
                ++missing;
            }
        }
    }
    return missing;
}

} // namespace sw
