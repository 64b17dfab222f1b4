#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// The faces text is drawn with. Noto Sans covers Latin, Greek and Cyrillic; the CJK collection
// has one face per region, and Chinese, Japanese and Korean share code points, so the right one
// depends on the language shown.
enum class FontFace { SANS, CJK_JP, CJK_KR, CJK_SC };

struct TextRun {
    FontFace face = FontFace::SANS;
    size_t begin = 0; // byte offsets into the UTF-8 text
    size_t end = 0;
};

// Splits UTF-8 text into runs that one face can draw.
class TextRuns {
public:
    // Spaces, digits and common punctuation stay with the run before them (or the first run).
    static std::vector<TextRun> Split(const std::string& utf8, const std::string& language);
    // The CJK face for a language ("ja", "ko", "zh" or "ch"; empty: the interface's language);
    // for others, guessed from kana or hangul in the text, else Simplified Chinese.
    static FontFace CjkFace(const std::string& language, const std::string& text);
    // The code point at `pos`, moving `pos` past it; U+FFFD for a broken sequence.
    static uint32_t Next(const std::string& s, size_t& pos);
    static bool NeedsCjkFace(uint32_t cp);
    static bool IsHangul(uint32_t cp);
    static bool IsNeutral(uint32_t cp);
    static const char* FaceName(FontFace face);

    // The language of the interface ("en" until the game sets it): the CJK face of labels that
    // do not name their own language.
    static const std::string& InterfaceLanguage();
    static void SetInterfaceLanguage(const std::string& language);
};

} // namespace sw
