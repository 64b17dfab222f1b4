/*
 * Turns labels into textures of white text with the coverage in alpha, and keeps one per label
 * until something that shapes its picture changes. Render checks the cache, has TextLayout break
 * the text into lines with this object as the measure, draws the block in RenderBlock and uploads
 * it. The member `bold` carries the label's weight to Width and LineHeight during the layout.
 * EndFrame closes each frame and drops the labels that were not rendered in it.
 */
#include "platform/sdl/SdlText.h"

#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace sw {

SdlText::~SdlText() {
    Clear();
}

// The textures belong to the old renderer, so call this while it still stands.
void SdlText::SetRenderer(SDL_Renderer* r) {
    Clear();
    renderer = r;
}

// Pointers that Render returned are no longer valid after this.
void SdlText::Clear() {
    for (auto& [key, e] : cache) {
        if (e.rendered.texture != nullptr) {
            SDL_DestroyTexture(e.rendered.texture);
        }
    }
    cache.clear();
}

// Text whose face can't be opened measures 0, as does empty text, so it takes no room in the
// layout. The weight comes from `bold`, which Render sets beforehand.
float SdlText::Width(FontFace face, const std::string& utf8, int pixelSize) {
    TTF_Font* f = fonts.Get(face, pixelSize, bold);
    int w = 0, h = 0;
    if (f == nullptr || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) {
        return 0;
    }
    return static_cast<float>(w);
}

float SdlText::LineHeight(int pixelSize) {
    // The CJK faces are taller; every line takes the taller skip so mixed lines keep their pitch.
    int skip = 0;
    for (FontFace face : {FontFace::SANS, FontFace::CJK_SC}) {
        if (SdlFonts::Metrics m; fonts.MetricsOf(face, pixelSize, bold, m)) {
            skip = std::max(skip, m.lineSkip);
        }
    }
    // With neither face open the pixel size stands in, so lines don't fall on top of each other.
    return static_cast<float>(skip > 0 ? skip : pixelSize);
}

// The caller frees the surface; nullptr means it could not be created. The two extra pixels leave
// a border of one on each side: a width of 100.3 gives 101 + 2 = 103.
SDL_Surface* SdlText::RenderBlock(const TextBlock& block, bool isBold, TextLabel::Align align) {
    int w = std::max(1, static_cast<int>(std::ceil(block.width)) + 2);
    int h = std::max(1, static_cast<int>(std::ceil(block.Height())) + 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) {
        return nullptr;
    }
    // Clear pixels are white too, so linear scaling doesn't mix a dark rim into the edges of the
    // letters.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    // Baselines line up across faces: each piece is lowered by the difference of ascents.
    int ascent = 0;
    for (FontFace face : {FontFace::SANS, FontFace::CJK_SC}) {
        if (SdlFonts::Metrics m; fonts.MetricsOf(face, block.pixelSize, isBold, m)) {
            ascent = std::max(ascent, m.ascent);
        }
    }
    const SDL_Color white{255, 255, 255, 255};
    auto* dst = static_cast<uint32_t*>(out->pixels);
    // The pitch is in bytes and may include padding; divided by 4 it steps over whole pixels.
    int dstPitch = out->pitch / 4;
    for (size_t li = 0; li < block.lines.size(); ++li) {
        const TextLine& line = block.lines[li];
        // Starts after the border. In a block 100 wide, a line of 60 begins at 21 when centred and
        // at 41 when aligned right.
        float lineX = 1;
        if (align == TextLabel::Align::CENTER) {
            lineX += (block.width - line.width) * 0.5f;
        } else if (align == TextLabel::Align::RIGHT) {
            lineX += block.width - line.width;
        }
        int top = 1 + static_cast<int>(std::lround(static_cast<float>(li) * block.lineHeight));
        for (const TextPiece& piece : line.pieces) {
            TTF_Font* f = fonts.Get(piece.face, block.pixelSize, isBold);
            if (f == nullptr || piece.text.empty()) {
                continue;
            }
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, piece.text.c_str(), white);
            if (glyphs == nullptr) {
                continue;
            }
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            if (argb == nullptr) {
                continue;
            }
            int ox = static_cast<int>(std::lround(lineX + piece.x));
            // With a common ascent of 30, a face with an ascent of 24 is set 6 pixels lower.
            int oy = top + (ascent - TTF_FontAscent(f));
            const auto* src = static_cast<const uint32_t*>(argb->pixels);
            int srcPitch = argb->pitch / 4;
            // Pieces may overlap by a pixel of overhang: keep the stronger coverage.
            for (int y = 0; y < argb->h; ++y) {
                int dy = oy + y;
                // Glyphs can reach past the measured block; what falls outside the surface is cut
                // off, not written beyond its memory.
                if (dy < 0 || dy >= h) {
                    continue;
                }
                for (int x = 0; x < argb->w; ++x) {
                    int dx = ox + x;
                    if (dx < 0 || dx >= w) {
                        continue;
                    }
                    uint32_t a = src[y * srcPitch + x] >> 24;
                    uint32_t& d = dst[dy * dstPitch + dx];
                    if (a > (d >> 24)) {
                        d = (a << 24) | 0x00FFFFFFu;
                    }
                }
            }
            SDL_FreeSurface(argb);
        }
    }
    return out;
}

// Returns the label's cached picture, drawing it first if needed, or nullptr when there is nothing
// to show or a step fails. The cache keeps the texture, so the caller must not destroy it.
const SdlText::Rendered* SdlText::Render(const TextLabel& label, int pixelSize, float boxWidth,
                                         float boxHeight) {
    if (renderer == nullptr || label.text.empty() || pixelSize < 1) {
        return nullptr;
    }
    // Generation 2 with index 5 gives 0x200000005, so the same slot under another generation
    // doesn't get the old picture.
    uint64_t key = (static_cast<uint64_t>(label.SlotGeneration()) << 32) | label.SlotIndex();
    // The language is part of the picture: it picks the CJK face.
    const std::string& language = label.ShownLanguage();
    float wrapWidth = label.wrap ? boxWidth : 0.f;
    // Without best fit, -1 keeps a change of the box from causing a redraw. Sizes are compared in
    // whole pixels, so 200.2 and 200.7 count as the same.
    int fitWidth = label.bestFit ? static_cast<int>(boxWidth) : -1;
    int fitHeight = label.bestFit ? static_cast<int>(boxHeight) : -1;
    int align = static_cast<int>(label.align);
    Entry& e = cache[key];
    e.used = true;
    Source& was = e.source;
    // An entry without a texture never matches, so a failed attempt is made again at the next
    // call.
    if (e.rendered.texture != nullptr && was.pixelSize == pixelSize &&
        was.wrapWidth == static_cast<int>(wrapWidth) && was.fitWidth == fitWidth &&
        was.fitHeight == fitHeight && was.align == align && was.bold == label.bold &&
        was.text == label.text && was.language == language) {
        return &e.rendered;
    }
    if (e.rendered.texture != nullptr) {
        SDL_DestroyTexture(e.rendered.texture);
        e.rendered = {};
    }
    e.source = {label.text, language,  pixelSize, static_cast<int>(wrapWidth),
                fitWidth,   fitHeight, align,     label.bold};
    // Must be set before the layout, or bold text would be measured with the regular face's
    // widths.
    bold = label.bold;
    // Best fit shrinks a label to its box, also one that keeps to one line.
    TextBlock block = label.bestFit
                          ? TextLayout::Fit(label.text, language, pixelSize, std::max(1, pixelSize / 2),
                                            boxWidth, boxHeight, *this, label.wrap)
                          : TextLayout::Lay(label.text, language, pixelSize, wrapWidth, *this);
    SDL_Surface* s = RenderBlock(block, label.bold, label.align);
    bold = false;
    if (s == nullptr) {
        return nullptr;
    }
    e.rendered.texture = SDL_CreateTextureFromSurface(renderer, s);
    e.rendered.width = s->w;
    e.rendered.height = s->h;
    e.rendered.block = std::move(block);
    // The texture has its own copy of the pixels, and the size has been read by now.
    SDL_FreeSurface(s);
    if (e.rendered.texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(e.rendered.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.rendered.texture, SDL_ScaleModeLinear);
    return &e.rendered;
}

void SdlText::EndFrame() {
    // A font that arrived draws what was drawn without it.
    if (fonts.Refresh()) {
        // Drops every picture, not only those that lacked the font, as line heights may change
        // with it too.
        Clear();
        return;
    }
    for (auto it = cache.begin(); it != cache.end();) {
        if (!it->second.used) {
            if (it->second.rendered.texture != nullptr) {
                SDL_DestroyTexture(it->second.rendered.texture);
            }
            it = cache.erase(it);
        } else {
            // Cleared for the next frame; Render has to set it again for the entry to outlive the
            // next EndFrame.
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace sw
