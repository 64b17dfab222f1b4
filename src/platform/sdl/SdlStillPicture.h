#pragma once

#include <SDL.h>

namespace sw {

// The picture of the camera's still layers (the map's ground) kept in a render target of the
// screen's size, drawn again only when what it shows or the view changes. Every other frame the
// ground costs one copy of the screen instead of a scaled, blended copy of each of its sprites.
// The target holds colours premultiplied by their coverage, as blending onto a transparent
// target leaves them.
class SdlStillPicture {
public:
    // The view the picture is drawn for: seen from where, at which zoom, on which screen, over
    // which background (the picture's edges carry its colour).
    struct Key {
        float cameraX = 0, cameraY = 0;
        float pixelsPerUnit = 0;
        int width = 0, height = 0;
        SDL_Color background{0, 0, 0, 0};
        bool operator==(const Key& o) const {
            return cameraX == o.cameraX && cameraY == o.cameraY && pixelsPerUnit == o.pixelsPerUnit &&
                   width == o.width && height == o.height && background.r == o.background.r &&
                   background.g == o.background.g && background.b == o.background.b;
        }
    };
    SdlStillPicture() = default;
    ~SdlStillPicture();
    SdlStillPicture(const SdlStillPicture&) = delete;
    SdlStillPicture& operator=(const SdlStillPicture&) = delete;

    // A new renderer: the old one took its textures with it.
    void SetRenderer(SDL_Renderer* r);
    bool Holds(const Key& k) const { return valid && key == k; }
    // Points drawing at the target, to draw the picture of `k` until End. False when the
    // renderer can give no target: then the caller draws the items straight onto the screen.
    bool Begin(const Key& k);
    // Clears the part (or the whole picture) that is drawn next; drawing stays within it.
    void Clear(const SDL_Rect* part);
    void End();
    // Lays the picture over what the screen has so far.
    void Show();
    // Whether the picture is laid over as premultiplied colours (else blended as plain ones).
    bool Premultiplied() const { return premultiplied; }
    // The renderer lost its targets' contents (a device reset): the next frame draws it anew.
    void Forget() { valid = false; }
    // Frees the target while the renderer still stands.
    void Release();

private:
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    Key key;
    bool valid = false;
    bool premultiplied = true;
};

} // namespace sw
