#pragma once

#include "platform/base/Math.h"
#include "platform/draw/AtlasPacker.h"

#include <SDL.h>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sw {

struct SpriteInfo;

// The rasterised art: assets/art/NAME.svg becomes ART/1x/NAME.png and ART/2x/NAME.png at build
// time. Images load on first use onto shared atlas pages, so sprites that follow each other in
// the draw list share a texture and go out in one call; a missing image is logged once with its
// path.
class SdlTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr; // an atlas page, or the image's own texture
        int width = 0;
        int height = 0;
        int scale = 1; // 1 or 2: pixels per 1x pixel
        // The image's corners in `texture`'s coordinates.
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        // A coordinate on the image (0..1 across it) as one on `texture`.
        Vec2 Uv(Vec2 uv) const { return {u0 + (u1 - u0) * uv.x, v0 + (v1 - v0) * uv.y}; }
    };

    SdlTextures() = default;
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    void SetRenderer(SDL_Renderer* r);
    // Off: every image gets a texture of its own (for comparing what the atlas draws).
    void SetPacking(bool on);
    // The art folder: SAGEWOOD_ART from the environment, else the build tree's.
    static std::string ArtFolder();
    static std::string ImagePath(const std::string& name, int scale);

    // The texture for `name` at the density wanted (`scale` 1 or 2), or the other density when
    // that one is missing; nullptr when there is none at all.
    const Texture* Get(const std::string& name, int scale);
    // The same for a sprite of the catalog, found by its number without comparing names.
    const Texture* Get(const SpriteInfo& sprite, int scale);
    // A plain white patch, for coloured shapes.
    const Texture& White();
    // A soft round dot, for particles without a sprite.
    const Texture& Dot();
    int Pages() const { return static_cast<int>(pages.size()); }
    void Clear();

private:
    struct Slot {
        Texture density[2];
        bool tried[2] = {false, false};
    };

    const Texture* Get(Slot& slot, const std::string& name, int scale);
    const Texture* Load(Slot& slot, const std::string& name, int scale);
    Slot& SlotNamed(const std::string& name);
    Texture Make(int w, int h, const unsigned char* rgba);
    // Copies the image onto a page with its edges extruded into the border around it, so
    // filtering at its edges reads its own edge texels as a texture of its own would.
    bool Pack(Texture& t, int w, int h, const unsigned char* rgba);
    SDL_Texture* Page(int index);

    SDL_Renderer* renderer = nullptr;
    bool packing = true;
    std::deque<Slot> slots; // stable addresses: textures handed out stay where they are
    std::map<std::string, size_t, std::less<>> slotByName;
    std::vector<int> slotById; // by SpriteInfo::id; -1: not yet asked for
    std::set<std::string> missing;
    std::optional<AtlasPacker> packer;
    std::vector<SDL_Texture*> pages;
    std::vector<SDL_Texture*> own; // images too large for a page
    std::vector<unsigned char> scratch;
    Texture white, dot;
};

} // namespace sw
