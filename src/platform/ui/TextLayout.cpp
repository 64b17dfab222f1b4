#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace sw {

namespace {

struct Unit {
    size_t begin = 0;
    size_t end = 0;     // with trailing spaces
    size_t trimmed = 0; // without them
    bool newlineAfter = false;
};

bool IsClosing(uint32_t cp) {
    switch (cp) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0x300D:
    case 0x300F:
    case 0xFF09:
    case 0x3011:
    case 0x3009:
    case 0x300B:
    case 0x30FC:
    case 0x2026:
    case '.':
    case ',':
    case '!':
    case '?':
    case ':':
    case ';':
    case ')':
        return true;
    default:
        return false;
    }
}

std::vector<Unit> Units(const std::string& s) {
    std::vector<Unit> units;
    Unit cur;
    bool open = false;
    bool inSpaces = false;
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
            continue;
        }
        if (cp == ' ' || cp == '\t' || cp == 0x3000) {
            if (!open) {
                cur = {start, start, start, false};
                open = true;
            } else if (!inSpaces) {
                cur.trimmed = start;
            }
            inSpaces = true;
            continue;
        }
        bool cjk = TextRuns::NeedsCjkFace(cp);
        bool closing = IsClosing(cp);
        // A break may come after spaces and before an ideograph, never before closing punctuation.
        if (open && !closing && (inSpaces || cjk)) {
            close(start, false);
        }
        if (!open) {
            cur = {start, start, start, false};
            open = true;
        }
        inSpaces = false;
        if (cjk) {
            size_t peek = pos;
            if (peek >= s.size() || !IsClosing(TextRuns::Next(s, peek))) {
                close(pos, false);
            }
        }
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
    size_t lineTrim = 0;
    float lineWidth = 0; // up to the last unit's trimmed end
    float pending = 0;   // trailing spaces after it
    for (const Unit& u : units) {
        float body = WidthOf(text, runs, u.begin, u.trimmed, pixelSize, m);
        float spaces = WidthOf(text, runs, u.trimmed, u.end, pixelSize, m);
        if (haveLine && maxWidth > 0 && lineWidth + pending + body > maxWidth && lineTrim > line.begin) {
            lines.push_back({line.begin, lineTrim});
            haveLine = false;
        }
        if (!haveLine) {
            line = {u.begin, u.end};
            lineTrim = u.trimmed;
            lineWidth = body;
            pending = spaces;
            haveLine = true;
        } else {
            line.end = u.end;
            if (u.trimmed > u.begin) {
                lineWidth += pending + body;
                lineTrim = u.trimmed;
                pending = spaces;
            } else {
                pending += spaces;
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
                          int minPixelSize, float maxWidth, float maxHeight, TextMeasurer& m) {
    int size = std::max(1, pixelSize);
    int floor = std::max(1, std::min(minPixelSize, size));
    while (true) {
        TextBlock b = Lay(text, language, size, maxWidth, m);
        bool fits = (maxWidth <= 0 || b.width <= maxWidth + 0.5f) &&
                    (maxHeight <= 0 || b.Height() <= maxHeight + 0.5f);
        if (fits || size <= floor) {
            return b;
        }
        size = std::max(floor, size - std::max(1, size / 16));
    }
}

} // namespace sw
