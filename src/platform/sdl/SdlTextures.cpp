#include "platform/sdl/SdlTextures.h"

#include "platform/base/Log.h"
#include "platform/draw/PixelImage.h"
#include "platform/system/Files.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace sw {

SdlTextures::~SdlTextures() {
    Clear();
}

void SdlTextures::SetRenderer(SDL_Renderer* r) {
    Clear();
    renderer = r;
}

std::string SdlTextures::ArtFolder() {
    if (const char* env = std::getenv("SAGEWOOD_ART"); env != nullptr && *env != '\0') {
        return env;
    }
#ifdef SAGEWOOD_ART_DIR
    return SAGEWOOD_ART_DIR;
#else
    return "art";
#endif
}

std::string SdlTextures::ImagePath(const std::string& name, int scale) {
    return Files::Join(ArtFolder(), std::to_string(scale) + "x/" + name + ".png");
}

void SdlTextures::Clear() {
    for (auto& [key, t] : textures) {
        if (t.texture != nullptr) {
            SDL_DestroyTexture(t.texture);
        }
    }
    textures.clear();
    missing.clear();
    for (Texture* t : {&white, &dot}) {
        if (t->texture != nullptr) {
            SDL_DestroyTexture(t->texture);
        }
        *t = {};
    }
}

SdlTextures::Texture SdlTextures::Make(int w, int h, const unsigned char* rgba) {
    Texture t;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        return t;
    }
    t.texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t.texture != nullptr) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    t.width = w;
    t.height = h;
    return t;
}

const SdlTextures::Texture* SdlTextures::Load(const std::string& name, int scale) {
    std::string key = std::to_string(scale) + ":" + name;
    if (auto it = textures.find(key); it != textures.end()) {
        return it->second.texture != nullptr ? &it->second : nullptr;
    }
    std::string path = ImagePath(name, scale);
    Texture t;
    if (Files::Exists(path)) {
        try {
            PixelImage img = PixelImage::LoadPng(path);
            t = Make(img.Width(), img.Height(), img.RgbaTopDown().data());
            t.scale = scale;
        } catch (const std::exception& e) {
            Log::Error(std::string("Unreadable image for art \"") + name + "\": " + e.what());
        }
    }
    auto& slot = textures[key];
    slot = t;
    return slot.texture != nullptr ? &slot : nullptr;
}

const SdlTextures::Texture* SdlTextures::Get(const std::string& name, int scale) {
    int want = scale >= 2 ? 2 : 1;
    if (const Texture* t = Load(name, want)) {
        return t;
    }
    if (const Texture* t = Load(name, 3 - want)) {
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
                float a = d >= 1 ? 0.f
                                 : (1 - d) * (1 - d) * (3 - 2 * (1 - d)) * 0.5f +
                                       (d < 0.55f ? 0.5f : 0.5f * (1 - (d - 0.55f) / 0.45f));
                a = a < 0 ? 0 : (a > 1 ? 1 : a);
                size_t i = static_cast<size_t>((y * n + x) * 4);
                px[i] = px[i + 1] = px[i + 2] = 255;
                px[i + 3] = static_cast<unsigned char>(a * 255.f + 0.5f);
            }
        }
        dot = Make(n, n, px.data());
    }
    return dot;
}

} // namespace sw
