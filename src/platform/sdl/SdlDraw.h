#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/sdl/SdlTextures.h"

#include <SDL.h>

#include <vector>

namespace sw {

class Camera;
class DrawList;
class MeshRenderer;
class ParticleSystem;
class SdlText;
class SpriteRenderer;
class TextLabel;
class UIImage;

// Draws one frame's draw list with the SDL renderer: the world through the main camera, then
// the interface canvases. Quads that share a texture and blend mode go out as one geometry call.
class SdlDraw {
public:
    struct Stats {
        int geometryCalls = 0;
        int quads = 0;
        int sprites1x = 0; // sprites and images drawn from the 1x and the 2x pictures
        int sprites2x = 0;
    };

    SdlDraw(SdlTextures& textures, SdlText& text) : textures(textures), text(text) {}
    // `copies`: draw upright quads as texture copies, which the software renderer does several
    // times faster than triangles.
    void SetRenderer(SDL_Renderer* r, bool copies = false) {
        renderer = r;
        preferCopies = copies;
    }
    void Draw(const DrawList& list);
    const Stats& LastStats() const { return stats; }

private:
    struct Affine {
        Vec2 origin, x, y; // screen pixels, SDL orientation (y down)
        Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    };

    void DrawSprite(const SpriteRenderer& s);
    void DrawMesh(const MeshRenderer& m);
    void DrawParticles(const ParticleSystem& p);
    void DrawImage(const UIImage& img);
    void DrawLabel(const TextLabel& label);

    Vec2 WorldToPixels(Vec2 world) const;
    Affine WorldAffine(const class GameObject& g) const;
    // A quad of four corners (any order around) with coordinates on the image (0..1 across it)
    // and one colour.
    void Quad(const SdlTextures::Texture& tex, SDL_BlendMode blend, const Vec2 (&corners)[4],
              const Vec2 (&uv)[4], SDL_Color c);
    // A grid of nine quads between the x and y cut lines (local units), mapped through `a`.
    void Sliced(const SdlTextures::Texture& tex, const Affine& a, const float (&xs)[4], const float (&ys)[4],
                const float (&us)[4], const float (&vs)[4], SDL_Color c);
    void Fan(const SdlTextures::Texture& tex, const std::vector<Vec2>& ring, Vec2 centre,
             const std::vector<Vec2>& ringUv, Vec2 centreUv, SDL_Color c);
    void Flush();
    void Use(SDL_Texture* tex, SDL_BlendMode blend);
    static SDL_Color ToSdl(const Color& c);

    SdlTextures& textures;
    SdlText& text;
    SDL_Renderer* renderer = nullptr;
    const Camera* camera = nullptr;
    Vec2 cameraAt; // the camera's world position this frame
    float screenW = 0, screenH = 0;
    float pixelsPerUnit = 1; // screen pixels per world unit

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
    bool preferCopies = false;
    Stats stats;
};

} // namespace sw
