#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>

namespace sw {

// The rasterised art: assets/art/NAME.svg becomes ART/1x/NAME.png and ART/2x/NAME.png at build
// time. Textures load on first use; a missing image is logged once with its path.
class SdlTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int scale = 1; // 1 or 2: pixels per 1x pixel
    };

    SdlTextures() = default;
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    void SetRenderer(SDL_Renderer* r);
    // The art folder: SAGEWOOD_ART from the environment, else the build tree's.
    static std::string ArtFolder();
    static std::string ImagePath(const std::string& name, int scale);

    // The texture for `name` at the density wanted (`scale` 1 or 2), or the other density when
    // that one is missing; nullptr when there is none at all.
    const Texture* Get(const std::string& name, int scale);
    // A plain white texel, for coloured shapes.
    const Texture& White();
    // A soft round dot, for particles without a sprite.
    const Texture& Dot();
    void Clear();

private:
    const Texture* Load(const std::string& name, int scale);
    Texture Make(int w, int h, const unsigned char* rgba);

    SDL_Renderer* renderer = nullptr;
    std::map<std::string, Texture> textures; // key: "scale:name"
    std::set<std::string> missing;
    Texture white, dot;
};

} // namespace sw
