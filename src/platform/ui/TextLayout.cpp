#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <iterator>

namespace sw {

namespace {

struct Unit {
    size_t begin = 0;
    size_t end = 0;     // with trailing spaces
    size_t trimmed = 0; // without them
    bool newlineAfter = false;
};

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// Characters that never begin a line: closing brackets and quotes, stops and commas, small kana,
// the prolonged sound mark, iteration marks and signs that follow a number. Sorted.
constexpr uint32_t kNoStart[] = {
    '!',    '%',    ')',    ',',    '.',    ':',    ';',    '?',    ']',    '}',    0x00B0, 0x00BB,
    0x2019, 0x201D, 0x2025, 0x2026, 0x2030, 0x203A, 0x203C, 0x2047, 0x2048, 0x2049, 0x2103, 0x3001,
    0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301E,
    0x301F, 0x303B, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E,
    0x3095, 0x3096, 0x309D, 0x309E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5,
    0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFF01, 0xFF05, 0xFF09, 0xFF0C,
    0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64, 0xFF65,
};

// Characters that never end a line: opening brackets and quotes, and the Spanish inverted marks.
// Sorted.
constexpr uint32_t kNoEnd[] = {
    '(',    '[',    '{',    0x00A1, 0x00AB, 0x00BF, 0x2018, 0x201C, 0x2039, 0x3008, 0x300A, 0x300C,
    0x300E, 0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
};

bool IsNoStart(uint32_t cp) {
    return std::binary_search(std::begin(kNoStart), std::end(kNoStart), cp) || (cp >= 0x31F0 && cp <= 0x31FF);
}

bool IsNoEnd(uint32_t cp) {
    return std::binary_search(std::begin(kNoEnd), std::end(kNoEnd), cp);
}

// Chinese and Japanese are written without spaces: a line may break before or after any of
// their characters. Korean puts spaces between words and breaks there, like Latin and Cyrillic.
bool IsIdeographic(uint32_t cp) {
    return TextRuns::NeedsCjkFace(cp) && !TextRuns::IsHangul(cp);
}

bool IsLetter(uint32_t cp) {
    return !TextRuns::IsNeutral(cp) && !TextRuns::NeedsCjkFace(cp);
}

// Whether a line may break between `prev` (after `before` it) and `cur`, with or without spaces
// between them.
bool MayBreak(uint32_t before, uint32_t prev, bool spaces, uint32_t cur) {
    if (IsNoStart(cur) || IsNoEnd(prev)) {
        return false;
    }
    if (spaces || IsIdeographic(prev) || IsIdeographic(cur)) {
        return true;
    }
    // After the hyphen of a compound word ("peut-être", "северо-запад"), not of a number ("-5").
    return (prev == '-' || prev == 0x2010) && IsLetter(before) && IsLetter(cur);
}

std::vector<Unit> Units(const std::string& s) {
    std::vector<Unit> units;
    Unit cur;
    bool open = false;
    bool inSpaces = false;
    uint32_t prev = 0;   // the last character before the spaces, in this paragraph
    uint32_t before = 0; // the one before it
    bool havePrev = false;
    auto close = [&](size_t at, bool newline) {
        if (open) {
            cur.end = at;
            if (!inSpaces) {
                cur.trimmed = at;
            }
            cur.newlineAfter = newline;
            units.push_back(cur);
        } else if (newline) {
            units.push_back({at, at, at, true});
        }
        open = false;
        inSpaces = false;
    };
    for (size_t pos = 0; pos < s.size();) {
        size_t start = pos;
        uint32_t cp = TextRuns::Next(s, pos);
        if (cp == '\n') {
            close(start, true);
            havePrev = false;
            continue;
        }
        if (IsSpace(cp)) {
            if (!open) {
                cur = {start, start, start, false};
                open = true;
            } else if (!inSpaces) {
                cur.trimmed = start;
            }
            inSpaces = true;
            continue;
        }
        if (open && havePrev && MayBreak(before, prev, inSpaces, cp)) {
            close(start, false);
        }
        if (!open) {
            cur = {start, start, start, false};
            open = true;
        }
        // A hyphen after a space begins a word or a number: nothing before it to break from.
        before = inSpaces ? ' ' : prev;
        prev = cp;
        inSpaces = false;
        havePrev = true;
    }
    close(s.size(), false);
    return units;
}

FontFace FaceAt(const std::vector<TextRun>& runs, size_t byte) {
    for (const auto& r : runs) {
        if (byte >= r.begin && byte < r.end) {
            return r.face;
        }
    }
    return runs.empty() ? FontFace::SANS : runs.back().face;
}

// Pieces of one face over [begin, end).
std::vector<TextPiece> Pieces(const std::string& s, const std::vector<TextRun>& runs, size_t begin,
                              size_t end, int px, TextMeasurer& m) {
    std::vector<TextPiece> out;
    size_t at = begin;
    while (at < end) {
        FontFace f = FaceAt(runs, at);
        size_t stop = end;
        for (const auto& r : runs) {
            if (at >= r.begin && at < r.end) {
                stop = std::min(end, r.end);
                break;
            }
        }
        if (stop <= at) {
            stop = end;
        }
        TextPiece p;
        p.face = f;
        p.text = s.substr(at, stop - at);
        p.width = m.Width(f, p.text, px);
        out.push_back(p);
        at = stop;
    }
    return out;
}

float WidthOf(const std::string& s, const std::vector<TextRun>& runs, size_t begin, size_t end, int px,
              TextMeasurer& m) {
    float w = 0;
    for (const auto& p : Pieces(s, runs, begin, end, px, m)) {
        w += p.width;
    }
    return w;
}

} // namespace

TextBlock TextLayout::Lay(const std::string& text, const std::string& language, int pixelSize, float maxWidth,
                          TextMeasurer& m) {
    TextBlock block;
    block.pixelSize = pixelSize;
    block.lineHeight = m.LineHeight(pixelSize);
    std::vector<TextRun> runs = TextRuns::Split(text, language);
    std::vector<Unit> units = Units(text);

    struct Span {
        size_t begin, end;
    };
    std::vector<Span> lines;
    bool haveLine = false;
    Span line{0, 0};
    size_t lineTrim = 0; // end of the line's last unit, without its trailing spaces
    for (const Unit& u : units) {
        // The candidate line is measured whole, as it will be drawn: the sum of its words
        // measured one by one leaves out kerning and the spaces' own rounding, and lines then
        // run past their box.
        if (haveLine && maxWidth > 0 && lineTrim > line.begin && u.trimmed > u.begin &&
            WidthOf(text, runs, line.begin, u.trimmed, pixelSize, m) > maxWidth) {
            lines.push_back({line.begin, lineTrim});
            haveLine = false;
        }
        if (!haveLine) {
            line = {u.begin, u.end};
            lineTrim = u.trimmed;
            haveLine = true;
        } else {
            line.end = u.end;
            if (u.trimmed > u.begin) {
                lineTrim = u.trimmed;
            }
        }
        if (u.newlineAfter) {
            lines.push_back({line.begin, lineTrim});
            haveLine = false;
        }
    }
    if (haveLine) {
        lines.push_back({line.begin, lineTrim});
    }
    if (lines.empty() && !text.empty()) {
        lines.push_back({0, 0});
    }
    for (const Span& span : lines) {
        TextLine tl;
        float x = 0;
        for (auto& p : Pieces(text, runs, span.begin, std::max(span.begin, span.end), pixelSize, m)) {
            p.x = x;
            x += p.width;
            tl.pieces.push_back(p);
        }
        tl.width = x;
        block.width = std::max(block.width, x);
        block.lines.push_back(std::move(tl));
    }
    return block;
}

TextBlock TextLayout::Fit(const std::string& text, const std::string& language, int pixelSize,
                          int minPixelSize, float maxWidth, float maxHeight, TextMeasurer& m, bool wrap) {
    int size = std::max(1, pixelSize);
    int floor = std::max(1, std::min(minPixelSize, size));
    while (true) {
        TextBlock b = Lay(text, language, size, wrap ? maxWidth : 0.f, m);
        bool fits = (maxWidth <= 0 || b.width <= maxWidth + 0.5f) &&
                    (maxHeight <= 0 || b.Height() <= maxHeight + 0.5f);
        if (fits || size <= floor) {
            return b;
        }
        size = std::max(floor, size - std::max(1, size / 16));
    }
}

} // namespace sw
