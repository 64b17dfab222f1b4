/*
 * Turns art names into textures. A request finds or makes the slot of its name, which loads a PNG
 * at the density wanted and falls back to the other one. The pixels go onto a shared atlas page
 * when packing is on and they fit, otherwise into a texture of their own. Slots only borrow their
 * texture pointers; the page list and the list of single textures own them, so clearing destroys
 * through those two lists.
 */
#include "platform/sdl/SdlTextures.h"

#include "platform/base/Log.h"
#include "platform/draw/PixelImage.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/system/Files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace sw {

// SDL destroys a renderer's textures along with it, so this must run while the renderer is still
// alive.
SdlTextures::~SdlTextures() {
    Clear();
}

void SdlTextures::SetRenderer(SDL_Renderer* r) {
    // The old textures belong to the old renderer, so they go before the pointer changes.
    Clear();
    renderer = r;
}

std::string SdlTextures::ArtFolder() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("SAGEWOOD_ART"); env != nullptr && *env != '\0') {
        return env;
    }
#ifdef SAGEWOOD_ART_DIR
    return SAGEWOOD_ART_DIR;
#else
    return "art";
#endif
}

// With the folder "art", the name "ui/ring" at scale 2 gives art/2x/ui/ring.png.
std::string SdlTextures::ImagePath(const std::string& name, int scale) {
    return Files::Join(ArtFolder(), std::to_string(scale) + "x/" + name + ".png");
}

void SdlTextures::SetPacking(bool on) {
    Clear();
    packing = on;
}

// Many slots can share one page, so nothing is destroyed through the slots. The packer goes
// together with the pages because its page numbers index that list. Pointers from Get are invalid
// afterwards, and missing art is looked for and logged anew.
void SdlTextures::Clear() {
    for (SDL_Texture* t : pages) {
        SDL_DestroyTexture(t);
    }
    for (SDL_Texture* t : own) {
        SDL_DestroyTexture(t);
    }
    pages.clear();
    own.clear();
    packer.reset();
    slots.clear();
    slotByName.clear();
    slotById.clear();
    missing.clear();
    white = {};
    dot = {};
}

// Opens pages until `index` exists. The packer must have been made already, since it gives the
// page size; nullptr when SDL can't create the texture.
SDL_Texture* SdlTextures::Page(int index) {
    while (static_cast<int>(pages.size()) <= index) {
        int n = packer->PageSize();
        SDL_Texture* page =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, n, n);
        if (page == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
        // A new texture's texels are undefined: clear them, in bands, so the page is the same
        // picture on every renderer.
        constexpr int kBand = 64;
        scratch.assign(static_cast<size_t>(n) * kBand * 4, 0);
        // A 1024 page takes sixteen bands of 256 KB instead of one 4 MB buffer; the last band is
        // cut short when the size is no multiple of 64.
        for (int y = 0; y < n; y += kBand) {
            SDL_Rect band{0, y, n, std::min(kBand, n - y)};
            SDL_UpdateTexture(page, &band, scratch.data(), n * 4);
        }
        pages.push_back(page);
        Log::Debug("Art atlas: page " + std::to_string(pages.size()) + " of " + std::to_string(n) + " x " +
                   std::to_string(n) + " opened");
    }
    return pages[static_cast<size_t>(index)];
}

// On false `t` still has no texture, and Make gives the image one of its own.
bool SdlTextures::Pack(Texture& t, int w, int h, const unsigned char* rgba) {
    if (!packer) {
        // A level's art fits on one or two pages of this size, and a page hardly used costs
        // 4 MB; every renderer we meet holds it (phones' WebGL: 4096), a lower limit shrinks it.
        constexpr int kLargestPage = 1024;
        constexpr int kBorder = 2;
        int size = kLargestPage;
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) == 0) {
            for (int most : {info.max_texture_width, info.max_texture_height}) {
                // A limit of 0 means the renderer states none, so it must not shrink the page.
                if (most > 0) {
                    size = std::min(size, most);
                }
            }
        }
        packer.emplace(size, kBorder);
    }
    AtlasPacker::Place at = packer->Add(w, h);
    if (at.page < 0) {
        return false;
    }
    SDL_Texture* page = Page(at.page);
    if (page == nullptr) {
        return false;
    }
    int b = packer->Border();
    // The cell is the image plus its border on both sides: 10 x 6 with a border of 2 takes 14 x
    // 10.
    int cw = w + 2 * b, ch = h + 2 * b;
    scratch.resize(static_cast<size_t>(cw) * static_cast<size_t>(ch) * 4);
    for (int y = 0; y < ch; ++y) {
        // Clamping repeats the edge texels: for h = 6 and b = 2, rows 0 and 1 read image row 0,
        // rows 2 to 7 read rows 0 to 5, and rows 8 and 9 read row 5.
        int sy = std::clamp(y - b, 0, h - 1);
        for (int x = 0; x < cw; ++x) {
            int sx = std::clamp(x - b, 0, w - 1);
            std::memcpy(&scratch[(static_cast<size_t>(y) * cw + x) * 4],
                        &rgba[(static_cast<size_t>(sy) * w + sx) * 4], 4);
        }
    }
    // The packer's place is the corner of the image itself, so the cell starts one border before
    // it.
    SDL_Rect cell{at.x - b, at.y - b, cw, ch};
    if (SDL_UpdateTexture(page, &cell, scratch.data(), cw * 4) != 0) {
        return false;
    }
    float n = static_cast<float>(packer->PageSize());
    t.texture = page;
    // The border stays outside these corners: an image 10 wide at x = 2 on a 1024 page runs from
    // 2/1024 to 12/1024.
    t.u0 = static_cast<float>(at.x) / n;
    t.v0 = static_cast<float>(at.y) / n;
    t.u1 = static_cast<float>(at.x + w) / n;
    t.v1 = static_cast<float>(at.y + h) / n;
    return true;
}

SdlTextures::Texture SdlTextures::Make(int w, int h, const unsigned char* rgba) {
    Texture t;
    t.width = w;
    t.height = h;
    // Without a renderer the result has its size but no texture.
    if (renderer == nullptr) {
        return t;
    }
    if (packing && Pack(t, w, h, rgba)) {
        return t;
    }
    // The surface borrows `rgba` without copying, so the pixels must last until the texture is
    // made; freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        return t;
    }
    t.texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t.texture != nullptr) {
        own.push_back(t.texture);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return t;
}

const SdlTextures::Texture* SdlTextures::Load(Slot& slot, const std::string& name, int scale) {
    Texture& t = slot.density[scale - 1];
    if (!slot.tried[scale - 1]) {
        // Marked before reading, so an absent or unreadable file isn't tried again on each draw.
        slot.tried[scale - 1] = true;
        std::string path = ImagePath(name, scale);
        if (Files::Exists(path)) {
            try {
                PixelImage img = PixelImage::LoadPng(path);
                t = Make(img.Width(), img.Height(), img.RgbaTopDown().data());
                // Set after Make, which returns a fresh Texture with scale 1.
                t.scale = scale;
            } catch (const std::exception& e) {
                Log::Error(std::string("Unreadable image for art \"") + name + "\": " + e.what());
            }
        }
    }
    return t.texture != nullptr ? &t : nullptr;
}

SdlTextures::Slot& SdlTextures::SlotNamed(const std::string& name) {
    auto it = slotByName.find(name);
    if (it == slotByName.end()) {
        // The index is the deque's size before the new slot is added, which is where that slot
        // lands.
        it = slotByName.emplace(name, slots.size()).first;
        slots.emplace_back();
    }
    return slots[it->second];
}

const SdlTextures::Texture* SdlTextures::Get(const std::string& name, int scale) {
    return Get(SlotNamed(name), name, scale);
}

const SdlTextures::Texture* SdlTextures::Get(const SpriteInfo& sprite, int scale) {
    if (sprite.id < 0) {
        return Get(sprite.name, scale);
    }
    auto id = static_cast<size_t>(sprite.id);
    if (id >= slotById.size()) {
        slotById.resize(id + 1, -1);
    }
    // The first request goes through the name, so calls by name and by number share one slot;
    // later ones only index.
    if (slotById[id] < 0) {
        SlotNamed(sprite.name);
        slotById[id] = static_cast<int>(slotByName.find(sprite.name)->second);
    }
    return Get(slots[static_cast<size_t>(slotById[id])], sprite.name, scale);
}

const SdlTextures::Texture* SdlTextures::Get(Slot& slot, const std::string& name, int scale) {
    // Other scales are folded into 1 or 2, which also keeps Load's index `scale - 1` within its
    // arrays.
    int want = scale >= 2 ? 2 : 1;
    if (const Texture* t = Load(slot, name, want)) {
        return t;
    }
    // 3 - want is the other density: 1 for 2, and 2 for 1.
    if (const Texture* t = Load(slot, name, 3 - want)) {
        return t;
    }
    if (missing.insert(name).second) {
        Log::Error("Missing image for art \"" + name + "\": no file " + ImagePath(name, want) +
                   " (the build rasterises assets/art; SAGEWOOD_ART points elsewhere)");
    }
    return nullptr;
}

const SdlTextures::Texture& SdlTextures::White() {
    if (white.texture == nullptr) {
        const unsigned char px[4 * 4 * 4] = {
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
        };
        white = Make(4, 4, px);
    }
    return white;
}

const SdlTextures::Texture& SdlTextures::Dot() {
    if (dot.texture == nullptr) {
        constexpr int n = 64;
        std::vector<unsigned char> px(static_cast<size_t>(n * n * 4));
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1;
                float dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Half the alpha is a smooth fall from centre to rim, half a plateau that drops
                // linearly after 0.55. So d = 0 gives 1, d = 0.55 about 0.71, d = 0.775 about 0.31
                // and the rim 0.
                float a = d >= 1 ? 0.f
                                 : (1 - d) * (1 - d) * (3 - 2 * (1 - d)) * 0.5f +
                                       (d < 0.55f ? 0.5f : 0.5f * (1 - (d - 0.55f) / 0.45f));
                a = a < 0 ? 0 : (a > 1 ? 1 : a);
                size_t i = static_cast<size_t>((y * n + x) * 4);
                // White even where alpha is 0, so filtering brings no dark fringe into the tint.
                px[i] = px[i + 1] = px[i + 2] = 255;
                px[i + 3] = static_cast<unsigned char>(a * 255.f + 0.5f);
            }
        }
        dot = Make(n, n, px.data());
    }
    return dot;
}

} // namespace sw
