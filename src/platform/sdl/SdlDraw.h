#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/draw/StillChanges.h"
#include "platform/sdl/SdlStillPicture.h"
#include "platform/sdl/SdlTextures.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace sw {

class Camera;
class DrawList;
struct DrawItem;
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
        // The still layers' picture: shown this frame (else their items were drawn one by one),
        // drawn anew whole, or in how many parts.
        bool stillShown = false;
        bool stillWhole = false;
        int stillParts = 0;
    };

    SdlDraw(SdlTextures& textures, SdlText& text) : textures(textures), text(text) {}
    // `copies`: draw upright quads as texture copies, which the software renderer does several
    // times faster than triangles. `keepStill`: keep the picture of the camera's still layers
    // between frames, which pays where filling pixels is what costs (the software renderer); with
    // the accelerated one, switching targets costs more than it saves.
    void SetRenderer(SDL_Renderer* r, bool copies = false, bool keepStill = false) {
        renderer = r;
        preferCopies = copies;
        keepStillPicture = keepStill;
        still.SetRenderer(r);
    }
    void Draw(const DrawList& list);
    // The renderer's targets lost what they held; or it is about to go.
    void ForgetStillPicture() {
        still.Forget();
        stillChanges.Forget();
    }
    void Release() { still.Release(); }
    const Stats& LastStats() const { return stats; }

private:
    struct Affine {
        Vec2 origin, x, y; // screen pixels, SDL orientation (y down)
        Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    };

    void DrawOne(const DrawItem& item);
    void DrawItems(const DrawList& list, size_t begin, size_t end);
    void DrawStill(const DrawList& list);
    // The still items within `part` (all when null) into the still picture.
    void DrawStillItems(const DrawList& list, const SDL_Rect* part);
    // The screen pixels a world rectangle covers, with a margin for smoothing and rounding.
    SDL_Rect ScreenRect(const Rect& world) const;
    // The changed parts of the still picture on screen; false when so much changed that the
    // whole picture is drawn again.
    bool StillParts();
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

    // Kept between frames so that circles and radial fills are built without allocating.
    std::vector<Vec2> fanRing, fanUv;
    std::vector<float> fanAngles;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
    bool preferCopies = false;
    bool keepStillPicture = false;
    SdlStillPicture still;
    SdlStillPicture::Key lastStillKey; // the view of the frame before
    StillChanges stillChanges;
    std::vector<SDL_Rect> stillParts;
    std::vector<SDL_Rect> stillOnScreen; // each still item's screen bounds, while parts are drawn
    // Above 0 while the underlay of the still picture is drawn: quads grow by this many pixels and
    // take this colour.
    float underlayGrow = 0;
    SDL_Color underlayColor{0, 0, 0, 255};
    Stats stats;
};

} // namespace sw
