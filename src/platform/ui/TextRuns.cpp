/*
 * Cuts UTF-8 text into byte ranges that can each be drawn with one font face. Split decodes the
 * text with Next, sorts each character into neutral, CJK or other, and asks CjkFace which regional
 * face the CJK ones take. The interface language is shared by the whole program and is used when a
 * text names none; runs already returned do not follow a later change.
 */
#include "platform/ui/TextRuns.h"

namespace sw {

namespace {

bool In(uint32_t cp, uint32_t lo, uint32_t hi) {
    return cp >= lo && cp <= hi;
}

bool IsKana(uint32_t cp) {
    return In(cp, 0x3040, 0x30FF) || In(cp, 0x31F0, 0x31FF) || In(cp, 0xFF66, 0xFF9F);
}

std::string& InterfaceLanguageValue() {
    static std::string language = "en";
    return language;
}

} // namespace

// Decodes the character at `pos` and moves `pos` past it; `pos` must be below the size. A
// malformed sequence yields 0xFFFD and uses up one byte, so loops always advance and decoding
// resumes at the next byte.
uint32_t TextRuns::Next(const std::string& s, size_t& pos) {
    auto byte = [&](size_t i) {
        return static_cast<uint8_t>(s[i]);
    };
    uint8_t b0 = byte(pos);
    int extra = 0;
    uint32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // The last byte needed is at `pos + extra`: three bytes starting at 4 need a size of at least
    // 7.
    if (pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        uint8_t b = byte(pos + static_cast<size_t>(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // Each following byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

bool TextRuns::IsHangul(uint32_t cp) {
    return In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xA960, 0xA97F) ||
           In(cp, 0xAC00, 0xD7AF) || In(cp, 0xD7B0, 0xD7FF);
}

bool TextRuns::NeedsCjkFace(uint32_t cp) {
    return IsKana(cp) || IsHangul(cp) || In(cp, 0x2E80, 0x2FDF) || In(cp, 0x3000, 0x303F) ||
           In(cp, 0x3200, 0x33FF) || In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) ||
           In(cp, 0xF900, 0xFAFF) || In(cp, 0xFE30, 0xFE4F) || In(cp, 0xFF00, 0xFFEF) ||
           In(cp, 0x20000, 0x3FFFF);
}

bool TextRuns::IsNeutral(uint32_t cp) {
    return cp < 0x41 || In(cp, 0x5B, 0x60) || In(cp, 0x7B, 0x7F) || cp == 0xA0 || In(cp, 0x2000, 0x206F);
}

const std::string& TextRuns::InterfaceLanguage() {
    return InterfaceLanguageValue();
}

void TextRuns::SetInterfaceLanguage(const std::string& language) {
    InterfaceLanguageValue() = language;
}

FontFace TextRuns::CjkFace(const std::string& language, const std::string& text) {
    // Two letters are enough, so "zh-Hans" counts as "zh".
    std::string l = (language.empty() ? InterfaceLanguage() : language).substr(0, 2);
    if (l == "ja") {
        return FontFace::CJK_JP;
    }
    if (l == "ko") {
        return FontFace::CJK_KR;
    }
    if (l == "zh" || l == "ch") {
        return FontFace::CJK_SC;
    }
    // The language does not settle it, so the text does: any kana means Japanese, even after
    // Hangul; Hangul without kana means Korean; the rest gets the Chinese face.
    bool hangul = false;
    for (size_t pos = 0; pos < text.size();) {
        uint32_t cp = Next(text, pos);
        if (IsKana(cp)) {
            return FontFace::CJK_JP;
        }
        hangul = hangul || IsHangul(cp);
    }
    return hangul ? FontFace::CJK_KR : FontFace::CJK_SC;
}

std::vector<TextRun> TextRuns::Split(const std::string& utf8, const std::string& language) {
    std::vector<TextRun> runs;
    FontFace cjk = FontFace::CJK_SC;
    bool cjkKnown = false;
    size_t leadingNeutral = std::string::npos; // start of neutrals before the first strong character
    for (size_t pos = 0; pos < utf8.size();) {
        size_t start = pos;
        uint32_t cp = Next(utf8, pos);
        if (IsNeutral(cp)) {
            if (runs.empty()) {
                if (leadingNeutral == std::string::npos) {
                    leadingNeutral = start;
                }
            } else {
                // Spaces, digits and common punctuation stay with the run before them, so they do
                // not split a text into needless pieces.
                runs.back().end = pos;
            }
            continue;
        }
        FontFace face = FontFace::SANS;
        if (NeedsCjkFace(cp)) {
            // CjkFace may scan the whole text, so it is asked once, and all CJK runs of a text
            // share one face.
            if (!cjkKnown) {
                cjk = CjkFace(language, utf8);
                cjkKnown = true;
            }
            face = cjk;
        }
        if (!runs.empty() && runs.back().face == face) {
            runs.back().end = pos;
        } else {
            // The first run reaches back over leading neutrals, so the runs cover the text without
            // gaps: "12 漢字 ab" gives a CJK run over bytes 0 to 10 and a sans run over 10 to 12.
            size_t begin = runs.empty() && leadingNeutral != std::string::npos ? leadingNeutral : start;
            runs.push_back({face, begin, pos});
        }
    }
    // A text of neutrals only, such as "100", still needs one run to be drawn.
    if (runs.empty() && !utf8.empty()) {
        runs.push_back({FontFace::SANS, 0, utf8.size()});
    }
    return runs;
}

const char* TextRuns::FaceName(FontFace face) {
    switch (face) {
    case FontFace::SANS:
        return "sans";
    case FontFace::CJK_JP:
        return "cjk-jp";
    case FontFace::CJK_KR:
        return "cjk-kr";
    case FontFace::CJK_SC:
        return "cjk-sc";
    }
    return "sans";
}

} // namespace sw
