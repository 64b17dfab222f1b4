/*
 * Turns the sorted draw list into SDL draw calls. Draw fixes the frame's view (screen size,
 * camera, pixels per unit), and DrawOne sends each item to the method for its kind, which works
 * out corners and texture coordinates and passes them to Quad, Sliced or Fan. Those gather
 * triangles in a batch that lasts while texture and blend mode stay the same. Anything that draws
 * outside the batch or switches the render target must call Flush first, or the painting order
 * breaks. The run of still items can be kept as a picture and repaired in parts.
 */
#include "platform/sdl/SdlDraw.h"

#include "platform/draw/Camera.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

// Above this many screen pixels per 1x art pixel the 2x image is sharper.
constexpr float kDenseThreshold = 1.05f;
// Whether a rectangle shares a pixel with a part (never empty); asked for every still item and
// every part redrawn.
bool Meet(const SDL_Rect& a, const SDL_Rect& b) {
    // Edges that merely touch do not count: a part from 0 to 10 and one starting at 10 share no
    // pixel. An item off the screen has width or height 0 and meets nothing.
    return a.w > 0 && a.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Screen pixels by which the still picture's underlay reaches past each sprite.
constexpr float kUnderlayGrow = 2;

// Counter-clockwise where y runs up: (1, 0) turned by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 p, float degrees) {
    if (degrees == 0) {
        return p; // most sprites and rectangles are upright: no sine and cosine for them
    }
    float a = degrees * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

} // namespace

// Rounds to the nearest step, so 0.5 becomes 128; values outside 0..1 are clamped and do not wrap
// round.
SDL_Color SdlDraw::ToSdl(const Color& c) {
    auto b = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The flush comes before the new texture and blend are stored, as Flush draws the waiting
// triangles with the stored ones.
void SdlDraw::Use(SDL_Texture* tex, SDL_BlendMode blend) {
    if (tex != batchTexture || blend != batchBlend) {
        Flush();
        batchTexture = tex;
        batchBlend = blend;
    }
}

void SdlDraw::Flush() {
    if (indices.empty()) {
        return;
    }
    if (batchTexture != nullptr) {
        SDL_SetTextureBlendMode(batchTexture, batchBlend);
    }
    // Geometry without a texture takes the renderer's blend mode instead of a texture's, so both
    // are set.
    SDL_SetRenderDrawBlendMode(renderer, batchBlend);
    SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++stats.geometryCalls;
    vertices.clear();
    indices.clear();
}

// Corners run round the quad: 0 and 1 share one horizontal edge, 3 and 2 the opposite one. imageUv
// is in fractions of the image, and image.Uv turns it into coordinates of the texture that holds
// it.
void SdlDraw::Quad(const SdlTextures::Texture& image, SDL_BlendMode blend, const Vec2 (&p)[4],
                   const Vec2 (&imageUv)[4], SDL_Color c) {
    // A quad wholly off the screen (most of the stars round a map seen close) would cost the
    // blitter its set-up for nothing.
    float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    // The margin leaves in a quad that lies just outside the screen but reaches into it once
    // enlarged.
    if (x1 < -underlayGrow || y1 < -underlayGrow || x0 > screenW + underlayGrow ||
        y0 > screenH + underlayGrow) {
        return;
    }
    if (underlayGrow > 0) {
        // The quad a little larger on every side, in the background's colour (see DrawStill).
        Vec2 m = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
        Vec2 q[4];
        for (int i = 0; i < 4; ++i) {
            // Each corner moves away from the middle: with a grow of 2, a quad from 100 to 200
            // becomes 98 to 202.
            q[i] = p[i] + Vec2{p[i].x < m.x ? -underlayGrow : underlayGrow,
                               p[i].y < m.y ? -underlayGrow : underlayGrow};
        }
        float grow = underlayGrow;
        // Zero sends the nested call down the ordinary path; without it the call would recurse
        // endlessly. The value is put back for the next quad of the pass.
        underlayGrow = 0;
        Quad(image, blend, q, imageUv, {underlayColor.r, underlayColor.g, underlayColor.b, c.a});
        underlayGrow = grow;
        return;
    }
    SDL_Texture* tex = image.texture;
    const Vec2 uv[4] = {image.Uv(imageUv[0]), image.Uv(imageUv[1]), image.Uv(imageUv[2]),
                        image.Uv(imageUv[3])};
    constexpr float e = 0.01f;
    // Checks that edges and texture coordinates lie along the axes, as a plain rectangle copy
    // cannot express a turned or skewed quad.
    bool upright = std::abs(p[0].y - p[1].y) < e && std::abs(p[2].y - p[3].y) < e &&
                   std::abs(p[0].x - p[3].x) < e && std::abs(p[1].x - p[2].x) < e &&
                   std::abs(uv[0].y - uv[1].y) < 1e-4f && std::abs(uv[0].x - uv[3].x) < 1e-4f;
    int tw = 0, th = 0;
    if (preferCopies && upright && tex != nullptr && SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) == 0) {
        // The copy is drawn at once, so triangles batched earlier must reach the target before it.
        Flush();
        batchTexture = nullptr;
        // Mirrored corners or texture coordinates become flips of the copy.
        int flip = SDL_FLIP_NONE;
        // A mirror in both the corners and the texture coordinates cancels out, so only a
        // disagreement between the two is a flip.
        if ((p[1].x < p[0].x) != (uv[1].x < uv[0].x)) {
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if ((p[3].y < p[0].y) != (uv[3].y < uv[0].y)) {
            flip |= SDL_FLIP_VERTICAL;
        }
        float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
        float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
        // In whole texels: u from 0.25 to 0.5 of a 256-texel texture gives x 64 and width 64. The
        // minimum of 1 matters for plain shapes, whose four coordinates are the same point of the
        // white texture.
        SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                     static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                     std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw)))),
                     std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th))))};
        // Whole-pixel edges, so the pieces of a sliced image meet without a seam.
        float x0 = std::round(std::min(p[0].x, p[1].x)), x1 = std::round(std::max(p[0].x, p[1].x));
        float y0 = std::round(std::min(p[0].y, p[3].y)), y1 = std::round(std::max(p[0].y, p[3].y));
        // A quad that rounds to no width or height is dropped: 10.6 to 11.4 becomes 11 to 11.
        if (x1 <= x0 || y1 <= y0) {
            return;
        }
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        // Tint and blend mode stay on the texture, which other items may share, so they are set
        // anew for each copy.
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_SetTextureBlendMode(tex, blend);
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer, tex, &src, &dst); // the software renderer's fast path
        } else {
            SDL_RenderCopyExF(renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        ++stats.quads;
        return;
    }
    Use(tex, blend);
    // Indices count from the start of the batch, so the quad's own 0 to 3 are shifted by the
    // vertices already waiting. The two triangles share the diagonal from corner 0 to corner 2.
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({{p[i].x, p[i].y}, c, {uv[i].x, uv[i].y}});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(base + i);
    }
    ++stats.quads;
}

// Draws a 3 by 3 grid from four edges per axis, in local units, with matching texture edges. Fixed
// outer cells and a stretched middle keep the borders of a resized picture in shape.
void SdlDraw::Sliced(const SdlTextures::Texture& tex, const Affine& a, const float (&xs)[4],
                     const float (&ys)[4], const float (&us)[4], const float (&vs)[4], SDL_Color c) {
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Cells without area are left out, such as the middle column once the borders have
            // shrunk to fill the width.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) {
                continue;
            }
            // Rows run from the bottom up here, so the corners are upside down compared with other
            // callers. The v values are reversed as well, and Quad finds no flip.
            const Vec2 p[4] = {a.Apply({xs[i], ys[j]}), a.Apply({xs[i + 1], ys[j]}),
                               a.Apply({xs[i + 1], ys[j + 1]}), a.Apply({xs[i], ys[j + 1]})};
            const Vec2 uv[4] = {
                {us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
            Quad(tex, SDL_BLENDMODE_BLEND, p, uv, c);
        }
    }
}

// Joins the centre to each pair of neighbouring ring points. The last point is not joined to the
// first, so a closed shape must repeat its first point; n points make n - 1 triangles.
void SdlDraw::Fan(const SdlTextures::Texture& tex, const std::vector<Vec2>& ring, Vec2 centre,
                  const std::vector<Vec2>& ringUv, Vec2 centreUv, SDL_Color c) {
    if (ring.size() < 2) {
        return;
    }
    Use(tex.texture, SDL_BLENDMODE_BLEND);
    int base = static_cast<int>(vertices.size());
    Vec2 cuv = tex.Uv(centreUv);
    vertices.push_back({{centre.x, centre.y}, c, {cuv.x, cuv.y}});
    for (size_t i = 0; i < ring.size(); ++i) {
        Vec2 uv = tex.Uv(ringUv[i]);
        vertices.push_back({{ring[i].x, ring[i].y}, c, {uv.x, uv.y}});
    }
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + 1 + static_cast<int>(i));
        indices.push_back(base + 2 + static_cast<int>(i));
    }
}

// The camera's position lands in the middle of the screen, and y turns over because pixels count
// downwards. On 1280x720 at 72 pixels per unit with the camera at the origin, (1, 1) goes to (712,
// 288).
Vec2 SdlDraw::WorldToPixels(Vec2 w) const {
    return {screenW * 0.5f + (w.x - cameraAt.x) * pixelsPerUnit,
            screenH * 0.5f - (w.y - cameraAt.y) * pixelsPerUnit};
}

SdlDraw::Affine SdlDraw::WorldAffine(const GameObject& g) const {
    // One walk up the parents carries the origin and both axes together, where transforming
    // three points would walk it three times.
    Vec2 o{0, 0}, x{1, 0}, y{0, 1};
    // Each level scales, then rotates, then moves. Only the origin takes the move, as the axes are
    // directions. A child at (1, 0) under a parent at (10, 0) with scale 2 ends at (12, 0), its x
    // axis 2 long. The axes need not stay perpendicular when an uneven scale lies above a
    // rotation.
    for (const GameObject* n = &g; n != nullptr; n = n->Parent()) {
        Vec2 k{n->localScale.x, n->localScale.y};
        o = {o.x * k.x, o.y * k.y};
        x = {x.x * k.x, x.y * k.y};
        y = {y.x * k.x, y.y * k.y};
        if (n->localEulerAngles.z != 0) {
            float a = n->localEulerAngles.z * kDeg2Rad;
            float c = std::cos(a), sn = std::sin(a);
            auto turn = [c, sn](Vec2 v) {
                return Vec2{v.x * c - v.y * sn, v.x * sn + v.y * c};
            };
            o = turn(o);
            x = turn(x);
            y = turn(y);
        }
        o = o + Vec2{n->localPosition.x, n->localPosition.y};
    }
    // WorldToPixels flips the origin's y itself; the axes have no position, so their y is negated
    // by hand.
    return {WorldToPixels(o), Vec2{x.x, -x.y} * pixelsPerUnit, Vec2{y.x, -y.y} * pixelsPerUnit};
}

void SdlDraw::DrawSprite(const SpriteRenderer& s) {
    const SpriteInfo* info = SpriteCatalog::Find(s.sprite, s.artLookup);
    if (info == nullptr) {
        return;
    }
    const SpriteRenderer::Pose& pose = s.animationPose;
    Affine a = WorldAffine(*s.gameObject());
    // The pose is applied in the object's own space, before its transform.
    Vec2 px = Rotate({pose.scale.x, 0}, pose.rotation);
    Vec2 py = Rotate({0, pose.scale.y}, pose.rotation);
    // The pose's offset and axes are expressed through the object's axes, which gives one
    // transform for both.
    Affine m{a.Apply(pose.offset), a.x * px.x + a.y * px.y, a.x * py.x + a.y * py.y};
    // Negating an axis mirrors the sprite about its pivot, since the pivot is the origin of the
    // local frame.
    if (s.flipX) {
        m.x = m.x * -1.f;
    }
    if (s.flipY) {
        m.y = m.y * -1.f;
    }
    // Screen pixels per 1x art pixel, measured along the x axis. A unit 144 pixels long with art
    // at 100 pixels per unit gives 1.44, which asks for the 2x image.
    float density = m.x.Length() / info->pixelsPerUnit;
    const SdlTextures::Texture* tex = textures.Get(*info, density > kDenseThreshold ? 2 : 1);
    if (tex == nullptr) {
        return;
    }
    // Counts the scale of the image actually received, not the one asked for.
    ++(tex->scale == 2 ? stats.sprites2x : stats.sprites1x);
    Color tint = s.color;
    tint.a *= pose.alpha;
    SDL_Color c = ToSdl(tint);
    Vec2 natural = info->WorldSize();
    // A sprite set to sliced but without borders still takes its set size, as one stretched quad.
    bool sliced = s.drawMode == SpriteRenderer::DrawMode::SLICED && info->HasBorder();
    Vec2 size = s.drawMode == SpriteRenderer::DrawMode::SLICED ? s.size : natural;
    // The pivot is a fraction of the size: 0.5 of a width of 2 puts the edges at -1 and 1.
    float x0 = -info->pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -info->pivot.y * size.y, y1 = y0 + size.y;
    if (!sliced) {
        // Texture rows run top down, world y runs up.
        const Vec2 p[4] = {m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0}), m.Apply({x0, y0})};
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Quad(*tex, SDL_BLENDMODE_BLEND, p, uv, c);
        return;
    }
    float ppu = info->pixelsPerUnit;
    float bl = info->borderLeft / ppu, br = info->borderRight / ppu;
    float bb = info->borderBottom / ppu, bt = info->borderTop / ppu;
    // Borders shrink together when the size is smaller than both of them.
    float kx = bl + br > size.x && bl + br > 0 ? size.x / (bl + br) : 1.f;
    float ky = bb + bt > size.y && bb + bt > 0 ? size.y / (bb + bt) : 1.f;
    // Borders of 1 on each side of a width of 1 are halved, giving edges 0, 0.5, 0.5 and 1 from
    // the left edge; the middle column is then empty.
    const float xs[4] = {x0, x0 + bl * kx, x1 - br * kx, x1};
    const float ys[4] = {y0, y0 + bb * ky, y1 - bt * ky, y1};
    float w = static_cast<float>(info->width), h = static_cast<float>(info->height);
    const float us[4] = {0, info->borderLeft / w, 1 - info->borderRight / w, 1};
    // Runs from 1 down to 0, because ys climbs while texture rows go down.
    const float vs[4] = {1, 1 - info->borderBottom / h, info->borderTop / h, 0};
    Sliced(*tex, m, xs, ys, us, vs, c);
}

// Shapes have no image: they sample one point of the white texture and get their colour from the
// material. Any mesh name but "circle" draws a rectangle, and a circle with uneven size becomes an
// ellipse.
void SdlDraw::DrawMesh(const MeshRenderer& mr) {
    Affine a = WorldAffine(*mr.gameObject());
    SDL_Color c = ToSdl(mr.material.color);
    const SdlTextures::Texture& white = textures.White();
    float hx = mr.size.x * 0.5f, hy = mr.size.y * 0.5f;
    if (mr.mesh == "circle") {
        // The point lists are members used again from call to call, which saves an allocation for
        // each shape.
        std::vector<Vec2>& ring = fanRing;
        std::vector<Vec2>& uvs = fanUv;
        ring.clear();
        uvs.clear();
        constexpr int kSegments = 48;
        // The 49th point repeats the first and so closes the ring for Fan.
        for (int i = 0; i <= kSegments; ++i) {
            float t = static_cast<float>(i) / kSegments * 2 * kPi;
            ring.push_back(a.Apply({std::cos(t) * hx, std::sin(t) * hy}));
            uvs.push_back({0.5f, 0.5f});
        }
        Fan(white, ring, a.Apply({0, 0}), uvs, {0.5f, 0.5f}, c);
        return;
    }
    const Vec2 p[4] = {a.Apply({-hx, hy}), a.Apply({hx, hy}), a.Apply({hx, -hy}), a.Apply({-hx, -hy})};
    const Vec2 uv[4] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    Quad(white, SDL_BLENDMODE_BLEND, p, uv, c);
}

void SdlDraw::DrawParticles(const ParticleSystem& ps) {
    const GameObject& g = *ps.gameObject();
    const SdlTextures::Texture* tex = nullptr;
    if (!ps.data.sprite.empty()) {
        if (const SpriteInfo* info = SpriteCatalog::Find(ps.data.sprite, ps.artLookup)) {
            // Chosen once for the whole system from the camera's zoom; the size of single
            // particles plays no part.
            tex = textures.Get(*info, pixelsPerUnit / info->pixelsPerUnit > kDenseThreshold ? 2 : 1);
        }
    }
    // The dot stands in when no sprite is named, when the name is unknown or when its texture
    // cannot be had.
    if (tex == nullptr) {
        tex = &textures.Dot();
    }
    SDL_BlendMode blend = ps.data.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Particles in the system's own space move with its object.
    Affine toScreen = ps.data.worldSpace
                          ? Affine{WorldToPixels({0, 0}), {pixelsPerUnit, 0}, {0, -pixelsPerUnit}}
                          : WorldAffine(g);
    for (const auto& p : ps.Particles()) {
        Vec2 centre = toScreen.Apply(p.position);
        // The size follows the camera's zoom alone: the object's scale moves the particles'
        // positions but does not enlarge them.
        float half = ps.SizeOf(p) * 0.5f * pixelsPerUnit;
        // The angle is negated because y runs down here, so a positive rotation still turns
        // counter-clockwise to the eye.
        Vec2 ex = Rotate({half, 0}, -p.rotation);
        Vec2 ey = Rotate({0, half}, -p.rotation);
        const Vec2 q[4] = {centre - ex - ey, centre + ex - ey, centre + ex + ey, centre - ex + ey};
        Quad(*tex, blend, q, uv, ToSdl(ps.ColorOf(p)));
    }
}

void SdlDraw::DrawImage(const UIImage& img) {
    const GameObject& g = *img.gameObject();
    auto* rt = g.GetComponent<RectTransform>();
    if (rt == nullptr) {
        return;
    }
    Canvas* canvas = rt->GetCanvas();
    float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.f;
    Rect r = rt->ScreenRect();
    // The aspect and fill sums below divide by these sizes, so an empty rectangle has to stop
    // here.
    if (r.width <= 0 || r.height <= 0) {
        return;
    }
    Color tint = img.color * img.stateTint;
    tint.a *= CanvasGroup::EffectiveAlpha(&g);
    // An alpha of 0.002 is about half of one 8-bit step, too faint to see.
    if (tint.a <= 0.002f) {
        return;
    }
    SDL_Color c = ToSdl(tint);
    Vec3 lossy = g.LossyScale();
    float angle = g.EulerAngles().z;
    // Local frame: origin at the rectangle's bottom-left, units of screen pixels, y up.
    Vec2 pivot{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
    Vec2 ax = Rotate({1, 0}, angle), ay = Rotate({0, 1}, angle);
    auto toScreen = [&](Vec2 local) {
        Vec2 d = Vec2{r.x, r.y} + local - pivot;
        Vec2 w = pivot + ax * d.x + ay * d.y;
        return Vec2{w.x, screenH - w.y};
    };
    // The transform is found by sampling: where the origin lands, and how far one step along each
    // axis moves it. These axes carry the rotation only and no scale.
    Affine a{toScreen({0, 0}), toScreen({1, 0}) - toScreen({0, 0}), toScreen({0, 1}) - toScreen({0, 0})};

    const SpriteInfo* info = img.sprite.empty() ? nullptr : SpriteCatalog::Find(img.sprite, img.artLookup);
    const SdlTextures::Texture* tex = nullptr;
    if (info != nullptr) {
        float density = scale * std::max(std::abs(lossy.x), std::abs(lossy.y));
        tex = textures.Get(*info, density > kDenseThreshold ? 2 : 1);
        if (tex != nullptr) {
            ++(tex->scale == 2 ? stats.sprites2x : stats.sprites1x);
        }
    }
    // Without a usable sprite the image is a plain rectangle in its tint.
    const SdlTextures::Texture& t = tex != nullptr ? *tex : textures.White();
    float w = r.width, h = r.height;
    float x0 = 0, y0 = 0, x1 = w, y1 = h;
    // Fits the picture inside the rectangle and shares out the spare room by the pivot. A square
    // picture in 200x100 becomes 100 wide, and pivot 0.5 puts it from 50 to 150.
    if (img.preserveAspect && info != nullptr && img.type != UIImage::Type::SLICED) {
        float aspect = static_cast<float>(info->width) / static_cast<float>(info->height);
        if (w / h > aspect) {
            float nw = h * aspect;
            x0 = (w - nw) * rt->pivot.x;
            x1 = x0 + nw;
        } else {
            float nh = w / aspect;
            y0 = (h - nh) * rt->pivot.y;
            y1 = y0 + nh;
        }
    }
    if (img.type == UIImage::Type::SLICED && info != nullptr && info->HasBorder()) {
        // One factor serves both directions, so the corners keep their proportions under an uneven
        // scale.
        float k = scale * std::abs(lossy.x);
        float bl = info->borderLeft * k, br = info->borderRight * k;
        float bb = info->borderBottom * k, bt = info->borderTop * k;
        float kx = bl + br > w && bl + br > 0 ? w / (bl + br) : 1.f;
        float ky = bb + bt > h && bb + bt > 0 ? h / (bb + bt) : 1.f;
        const float xs[4] = {0, bl * kx, w - br * kx, w};
        const float ys[4] = {0, bb * ky, h - bt * ky, h};
        float iw = static_cast<float>(info->width), ih = static_cast<float>(info->height);
        const float us[4] = {0, info->borderLeft / iw, 1 - info->borderRight / iw, 1};
        const float vs[4] = {1, 1 - info->borderBottom / ih, info->borderTop / ih, 0};
        Sliced(t, a, xs, ys, us, vs, c);
        return;
    }
    float fill = Clamp01(img.fillAmount);
    if (img.type == UIImage::Type::FILLED && fill <= 0) {
        return;
    }
    // The bounds before any cut are kept, since uvOf must go on measuring against the full picture
    // after x0 to y1 change.
    const float fx0 = x0, fx1 = x1, fy0 = y0, fy1 = y1;
    auto uvOf = [&](Vec2 local) {
        return Vec2{(local.x - fx0) / (fx1 - fx0), 1 - (local.y - fy0) / (fy1 - fy0)};
    };
    if (img.type == UIImage::Type::FILLED && img.fillMethod == UIImage::FillMethod::RADIAL360 && fill < 1) {
        // A fan from the centre: start on the origin side, sweep by fill × 360°, corners included.
        Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        float hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
        // Origin 0 bottom, 1 right, 2 top, 3 left.
        const float startOf[4] = {270, 0, 90, 180};
        // The double remainder also brings negative origins into range: -1 becomes 3.
        float start = startOf[((img.fillOrigin % 4) + 4) % 4];
        float sweep = fill * 360.f * (img.fillClockwise ? -1.f : 1.f);
        auto edge = [&](float deg) {
            Vec2 d{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
            // Stretches the direction until it meets the nearer side. With half sizes 100 and 50,
            // 0 degrees gives (100, 0) and 45 degrees gives (50, 50).
            float k = 1.f / std::max(std::abs(d.x) / hw, std::abs(d.y) / hh);
            return centre + d * k;
        };
        std::vector<float>& angles = fanAngles;
        angles.assign(1, start);
        for (float corner : {45.f, 135.f, 225.f, 315.f}) {
            // The true angle of the corner, which is 45 degrees only in a square: half sizes 100
            // and 50 put it near 26.6. Without the corners as ring points, the fan would cut
            // straight across them.
            float cornerDeg =
                std::atan2(hh * std::sin(corner * kDeg2Rad), hw * std::cos(corner * kDeg2Rad)) / kDeg2Rad;
            // atan2 answers within -180..180, while a sweep can run below or beyond that, so each
            // corner is tried in several turns. From 90 clockwise by half, the sweep ends at -90
            // and a square's corners at 45 and -45 fall inside. Both comparisons are strict,
            // because the ends are added separately.
            for (int wrap = -2; wrap <= 2; ++wrap) {
                float c2 = cornerDeg + 360.f * static_cast<float>(wrap);
                if ((sweep < 0 && c2 < start && c2 > start + sweep) ||
                    (sweep > 0 && c2 > start && c2 < start + sweep)) {
                    angles.push_back(c2);
                }
            }
        }
        angles.push_back(start + sweep);
        // Fan joins neighbours in the list, so the angles must follow the sweep; a clockwise one
        // runs from high to low.
        std::sort(angles.begin(), angles.end());
        if (sweep < 0) {
            std::reverse(angles.begin(), angles.end());
        }
        std::vector<Vec2>& ring = fanRing;
        std::vector<Vec2>& ringUv = fanUv;
        ring.clear();
        ringUv.clear();
        for (float deg : angles) {
            Vec2 p = edge(deg);
            ring.push_back(a.Apply(p));
            ringUv.push_back(uvOf(p));
        }
        Fan(t, ring, a.Apply(centre), ringUv, uvOf(centre), c);
        return;
    }
    if (img.type == UIImage::Type::FILLED && fill < 1) {
        // Origin 1 keeps the right part, any other the left: a 200 wide image filled to 0.25 from
        // the right keeps 150 to 200 and shows the last quarter of its picture. The other branch
        // does the same in height, with origin 1 keeping the top.
        if (img.fillMethod == UIImage::FillMethod::HORIZONTAL) {
            float cut = (x1 - x0) * fill;
            if (img.fillOrigin == 1) {
                x0 = x1 - cut;
            } else {
                x1 = x0 + cut;
            }
        } else {
            float cut = (y1 - y0) * fill;
            if (img.fillOrigin == 1) {
                y0 = y1 - cut;
            } else {
                y1 = y0 + cut;
            }
        }
    }
    // Texture coordinates come from the uncut picture, so a fill crops the image, not squeezes it.
    const Vec2 p[4] = {a.Apply({x0, y1}), a.Apply({x1, y1}), a.Apply({x1, y0}), a.Apply({x0, y0})};
    const Vec2 uvs[4] = {uvOf({x0, y1}), uvOf({x1, y1}), uvOf({x1, y0}), uvOf({x0, y0})};
    Quad(t, SDL_BLENDMODE_BLEND, p, uvs, c);
}

void SdlDraw::DrawLabel(const TextLabel& label) {
    const GameObject& g = *label.gameObject();
    auto* rt = g.GetComponent<RectTransform>();
    if (rt == nullptr) {
        return;
    }
    Canvas* canvas = rt->GetCanvas();
    float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.f;
    Color tint = label.color;
    tint.a *= CanvasGroup::EffectiveAlpha(&g);
    if (tint.a <= 0.002f) {
        return;
    }
    Rect cr = rt->CanvasRect();
    // The text is laid out and rendered without the object's own scale, which enters only through
    // the axes further down. An animated scale therefore stretches the finished picture and does
    // not change the size asked of the text renderer.
    Rect r{cr.x * scale, cr.y * scale, cr.width * scale, cr.height * scale}; // unscaled, pixels
    // At least one pixel, however small the canvas scale gets.
    int px = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
    const SdlText::Rendered* out = text.Render(label, px, r.width, r.height);
    if (out == nullptr) {
        return;
    }
    float tw = static_cast<float>(out->width), th = static_cast<float>(out->height);
    float tx = r.x, ty = r.y; // bottom-left of the text box, y up
    // Left and bottom need no shift. Text 80 wide in a box of 200 moves by 60 when centred and by
    // 120 when aligned right.
    if (label.align == TextLabel::Align::CENTER) {
        tx += (r.width - tw) * 0.5f;
    } else if (label.align == TextLabel::Align::RIGHT) {
        tx += r.width - tw;
    }
    if (label.verticalAlign == TextLabel::VAlign::MIDDLE) {
        ty += (r.height - th) * 0.5f;
    } else if (label.verticalAlign == TextLabel::VAlign::TOP) {
        ty += r.height - th;
    }
    Vec3 lossy = g.LossyScale();
    float angle = g.EulerAngles().z;
    // Rounding is kept for text that is neither scaled nor turned, as other text does not line up
    // with the pixel grid anyway.
    bool plain = std::abs(lossy.x - 1) < 1e-4f && std::abs(lossy.y - 1) < 1e-4f && std::abs(angle) < 1e-3f;
    if (plain) {
        // Whole pixels keep glyphs sharp.
        tx = std::round(tx);
        ty = std::round(ty);
    }
    Vec2 pivot{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
    Vec2 ax = Rotate({lossy.x, 0}, angle), ay = Rotate({0, lossy.y}, angle);
    auto toScreen = [&](Vec2 p) {
        Vec2 d = p - pivot;
        Vec2 w = pivot + ax * d.x + ay * d.y;
        return Vec2{w.x, screenH - w.y};
    };
    const Vec2 p[4] = {toScreen({tx, ty + th}), toScreen({tx + tw, ty + th}), toScreen({tx + tw, ty}),
                       toScreen({tx, ty})};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A default Texture wraps the rendered text, so that it can pass through Quad like any image.
    SdlTextures::Texture whole;
    whole.texture = out->texture;
    Quad(whole, SDL_BLENDMODE_BLEND, p, uv, ToSdl(tint));
}

void SdlDraw::DrawOne(const DrawItem& item) {
    // The cast trusts the item's kind, so kind and component must agree. World items need a camera
    // to be placed, while interface items are drawn without one.
    switch (item.kind) {
    case DrawItem::Kind::SPRITE:
        if (camera != nullptr) {
            DrawSprite(*static_cast<const SpriteRenderer*>(item.component));
        }
        break;
    case DrawItem::Kind::MESH:
        if (camera != nullptr) {
            DrawMesh(*static_cast<const MeshRenderer*>(item.component));
        }
        break;
    case DrawItem::Kind::PARTICLES:
        if (camera != nullptr) {
            DrawParticles(*static_cast<const ParticleSystem*>(item.component));
        }
        break;
    case DrawItem::Kind::UI_IMAGE:
        DrawImage(*static_cast<const UIImage*>(item.component));
        break;
    case DrawItem::Kind::UI_TEXT:
        DrawLabel(*static_cast<const TextLabel*>(item.component));
        break;
    }
}

void SdlDraw::DrawItems(const DrawList& list, size_t begin, size_t end) {
    const std::vector<DrawItem>& items = list.Items();
    // The end is exclusive, and it is cut to the length of the list.
    for (size_t i = begin; i < end && i < items.size(); ++i) {
        DrawOne(items[i]);
    }
}

SDL_Rect SdlDraw::ScreenRect(const Rect& w) const {
    // Smoothing, rounding and the underlay reach past the bounds.
    constexpr float kMargin = kUnderlayGrow + 1;
    // World y runs up, so the top left corner on screen comes from the rectangle's upper edge, y +
    // height.
    Vec2 a = WorldToPixels({w.x, w.y + w.height}), b = WorldToPixels({w.x + w.width, w.y});
    // Rounded outwards after a margin of 3: an edge at 10.4 starts at 7, and one at 20.2 ends at
    // 24. Clamping to the screen leaves a rectangle outside it with no width or height.
    int x0 = std::max(0, static_cast<int>(std::floor(a.x - kMargin)));
    int y0 = std::max(0, static_cast<int>(std::floor(a.y - kMargin)));
    int x1 = std::min(static_cast<int>(screenW), static_cast<int>(std::ceil(b.x + kMargin)));
    int y1 = std::min(static_cast<int>(screenH), static_cast<int>(std::ceil(b.y + kMargin)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Collects the screen areas to repaint and answers whether that is worth doing in parts. No
// visible change gives true with an empty list, which means the kept picture can be shown as it
// is.
bool SdlDraw::StillParts() {
    stillParts.clear();
    long long area = 0;
    for (const Rect& r : stillChanges.Changed()) {
        SDL_Rect s = ScreenRect(r);
        if (s.w <= 0 || s.h <= 0) {
            continue;
        }
        // Neighbours that overlap are drawn as one when that costs no more than both.
        bool merged = false;
        for (SDL_Rect& p : stillParts) {
            SDL_Rect u;
            SDL_UnionRect(&p, &s, &u);
            // Two 10x10 squares 2 apart share a 12x10 box, 120 pixels against 200, and merge.
            // Shifted by 9 both ways they would need 361 and stay apart.
            if (SDL_HasIntersection(&p, &s) == SDL_TRUE &&
                static_cast<long long>(u.w) * u.h <=
                    static_cast<long long>(p.w) * p.h + static_cast<long long>(s.w) * s.h) {
                // Only the growth is added, since the old part is already in the total.
                area += static_cast<long long>(u.w) * u.h - static_cast<long long>(p.w) * p.h;
                p = u;
                merged = true;
                break;
            }
        }
        if (!merged) {
            stillParts.push_back(s);
            area += static_cast<long long>(s.w) * s.h;
        }
    }
    // Past half the screen, parts cost more than the whole.
    return area * 2 < static_cast<long long>(screenW) * static_cast<long long>(screenH);
}

void SdlDraw::DrawStillItems(const DrawList& list, const SDL_Rect* part) {
    const DrawList::StillRange& range = list.Still();
    // A renderer that cannot lay premultiplied colours over the screen blends the picture as plain
    // colours: right where the ground covers a pixel whole, too dark where it covers it in part,
    // as along the seams between tiles. Under the ground, each of its sprites first leaves its
    // shape a little larger in the background's colour, so that the picture covers whole pixels
    // up to just past the ground's edge, where only the stars behind it differ.
    bool underlay = !still.Premultiplied() && camera != nullptr;
    if (underlay) {
        underlayColor = ToSdl(camera->backgroundColor);
    }
    // The underlay pass covers all items before the real pass begins, so no enlarged shape lies
    // over a finished sprite. Without an underlay only the second pass runs.
    for (int pass = underlay ? 0 : 1; pass < 2; ++pass) {
        underlayGrow = pass == 0 ? kUnderlayGrow : 0;
        for (size_t i = range.begin; i < range.end; ++i) {
            // The rectangles are numbered from the start of the still range, not of the list, and
            // DrawStill must have filled them before it passes a part.
            if (part == nullptr || Meet(stillOnScreen[i - range.begin], *part)) {
                DrawOne(list.Items()[i]);
            }
        }
        // Nothing may stay batched when the caller goes on to another part or ends the picture.
        Flush();
    }
    underlayGrow = 0;
}

void SdlDraw::DrawStill(const DrawList& list) {
    const DrawList::StillRange& range = list.Still();
    stillChanges.Update(list);
    // Holds whatever alters the whole picture at once: view, screen size and background. Changes
    // to single items go through stillChanges.
    SdlStillPicture::Key key{cameraAt.x,
                             cameraAt.y,
                             pixelsPerUnit,
                             static_cast<int>(screenW),
                             static_cast<int>(screenH),
                             ToSdl(camera->backgroundColor)};
    // Items in front of the still range in the list must reach the screen before the target
    // changes.
    Flush();
    // While the view moves (a drag, a zoom) a picture would serve one frame only: the ground is
    // drawn straight onto the screen until the view rests.
    bool moving = !(key == lastStillKey);
    lastStillKey = key;
    // The first frame after a move still differs from the last key and is drawn directly; the next
    // one with the same key builds the picture.
    if (moving && !still.Holds(key)) {
        // The changes of this frame go unrecorded: a picture kept for an earlier view may not be
        // taken up again when the view comes back to it.
        still.Forget();
        DrawItems(list, range.begin, range.end);
        return;
    }
    // The order of the tests matters: StillParts runs only when a picture for this view exists and
    // not everything changed. When whole is true, stillParts may be left over from an earlier
    // frame and is not consulted.
    bool whole = !still.Holds(key) || stillChanges.Everything() || !StillParts();
    if (whole || !stillParts.empty()) {
        // If the picture cannot be started, the items go straight onto the screen and the frame is
        // still complete.
        if (!still.Begin(key)) {
            DrawItems(list, range.begin, range.end);
            return;
        }
        if (whole) {
            still.Clear(nullptr);
            DrawStillItems(list, nullptr);
            stats.stillWhole = true;
        } else {
            // Bounds are turned into screen rectangles once, before the loop that tests them
            // against every part.
            stillOnScreen.clear();
            for (size_t i = 0; i < stillChanges.Count(); ++i) {
                stillOnScreen.push_back(ScreenRect(stillChanges.Bounds(i)));
            }
            for (const SDL_Rect& part : stillParts) {
                still.Clear(&part);
                DrawStillItems(list, &part);
            }
            stats.stillParts = static_cast<int>(stillParts.size());
        }
        batchTexture = nullptr;
        still.End();
    }
    still.Show();
    stats.stillShown = true;
}

void SdlDraw::Draw(const DrawList& list) {
    stats = {};
    screenW = static_cast<float>(Screen::Width());
    screenH = static_cast<float>(Screen::Height());
    camera = Camera::Main();
    // Without a camera the background is black and world items are skipped.
    cameraAt = camera != nullptr ? camera->gameObject()->Position().XY() : Vec2{};
    Color bg = camera != nullptr ? camera->backgroundColor : Color::Black();
    SDL_Color b = ToSdl(bg);
    SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, 255);
    SDL_RenderClear(renderer);
    // orthographicSize is half the visible height in world units: 5 on a 720-pixel screen gives 72
    // pixels per unit. The fallback of 1 avoids a division by zero.
    pixelsPerUnit =
        camera != nullptr && camera->orthographicSize > 0 ? screenH / (2 * camera->orthographicSize) : 1;
    const DrawList::StillRange& range = list.Still();
    // DrawStill reads the camera without checking it, so this condition has to hold. The three
    // calls keep the list's order: before, within and after the still range.
    if (keepStillPicture && camera != nullptr && !range.Empty()) {
        DrawItems(list, 0, range.begin);
        DrawStill(list);
        DrawItems(list, range.end, list.Items().size());
    } else {
        DrawItems(list, 0, list.Items().size());
    }
    // Waiting quads still refer to the text's textures, so the flush has to come before
    // text.EndFrame.
    Flush();
    batchTexture = nullptr;
    text.EndFrame();
}

} // namespace sw
