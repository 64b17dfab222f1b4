#pragma once

#include "platform/ui/TextRuns.h"

#include <string>
#include <vector>

namespace sw {

// Measures text in one face; the device answers with its fonts, tests with fixed widths.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(FontFace face, const std::string& utf8, int pixelSize) = 0;
    virtual float LineHeight(int pixelSize) = 0;
};

struct TextPiece {
    FontFace face = FontFace::SANS;
    std::string text;
    float x = 0; // from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0; // without trailing spaces
};

struct TextBlock {
    std::vector<TextLine> lines;
    int pixelSize = 0;
    float lineHeight = 0;
    float width = 0; // of the widest line
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Lays text out in lines of runs: breaks at explicit newlines, after spaces, and between
// Chinese, Japanese and Korean characters (which have no spaces), never before closing
// punctuation.
class TextLayout {
public:
    // `maxWidth` <= 0 keeps every paragraph on one line.
    static TextBlock Lay(const std::string& text, const std::string& language, int pixelSize, float maxWidth,
                         TextMeasurer& measure);
    // Shrinks the size (down to `minPixelSize`) until the block fits both limits; the text wraps
    // at `maxWidth` when `wrap` is set, else it stays on its lines and shrinks to the width.
    static TextBlock Fit(const std::string& text, const std::string& language, int pixelSize,
                         int minPixelSize, float maxWidth, float maxHeight, TextMeasurer& measure,
                         bool wrap = true);
};

} // namespace sw
