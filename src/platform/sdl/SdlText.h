#pragma once

#include "platform/sdl/SdlFonts.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

namespace sw {

class TextLabel;

// Draws labels: lays them out in runs with the right face for each script, renders the block
// white into one texture (tinted when drawn), and keeps it until the label's text, size or
// wrap width changes.
class SdlText : public TextMeasurer {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        TextBlock block;
    };

    explicit SdlText(SdlFonts& fonts) : fonts(fonts) {}
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    void SetRenderer(SDL_Renderer* r);
    float Width(FontFace face, const std::string& utf8, int pixelSize) override;
    float LineHeight(int pixelSize) override;

    // The label's text at `pixelSize` in a box of `boxWidth` by `boxHeight` pixels: wrapped at the
    // width when the label wraps, and shrunk to fit the box when it has best fit (<= 0: no limit).
    // nullptr when there is nothing to draw.
    const Rendered* Render(const TextLabel& label, int pixelSize, float boxWidth, float boxHeight);
    // Forgets textures of labels not drawn since the last call.
    void EndFrame();
    void Clear();

    // Renders a block into a new surface (white, alpha from the glyphs).
    SDL_Surface* RenderBlock(const TextBlock& block, bool bold, TextLabel::Align align);

private:
    // What the picture was made from; compared field by field each frame, built only when
    // it changes.
    struct Source {
        std::string text, language;
        int pixelSize = 0, wrapWidth = 0, fitWidth = -1, fitHeight = -1, align = 0;
        bool bold = false;
    };
    struct Entry {
        Source source;
        Rendered rendered;
        bool used = false;
    };
    SdlFonts& fonts;
    SDL_Renderer* renderer = nullptr;
    bool bold = false;
    std::map<uint64_t, Entry> cache; // by label handle
};

} // namespace sw
