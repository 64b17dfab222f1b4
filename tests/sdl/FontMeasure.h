/*
 * Answers the text layout's questions about width and line height with SDL_ttf, for one weight per
 * measurer.
 */
#pragma once

#include "platform/sdl/SdlFonts.h"
#include "platform/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace sw::test {

// Text measured with the window's own fonts, as a label is laid out when drawn.
class FontMeasure : public TextMeasurer {
public:
    FontMeasure(SdlFonts& fonts, bool bold) : fonts(fonts), bold(bold) {}
    float Width(FontFace face, const std::string& utf8, int px) override {
        int w = 0, h = 0;
        TTF_Font* f = fonts.Get(face, px, bold);
        // No font, an empty string and a failed measurement all count as width 0.
        return f != nullptr && !utf8.empty() && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0
                   ? static_cast<float>(w)
                   : 0.f;
    }
    float LineHeight(int px) override {
        int skip = 0;
        // The larger skip of the two faces is used, so a line mixing them has room for both.
        for (FontFace face : {FontFace::SANS, FontFace::CJK_SC}) {
            if (TTF_Font* f = fonts.Get(face, px, bold)) {
                skip = std::max(skip, TTF_FontLineSkip(f));
            }
        }
        return static_cast<float>(skip);
    }

private:
    SdlFonts& fonts;
    bool bold;
};

} // namespace sw::test
