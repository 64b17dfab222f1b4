#include "platform/sdl/SdlStillPicture.h"

namespace sw {

SdlStillPicture::~SdlStillPicture() {
    Release();
}

void SdlStillPicture::SetRenderer(SDL_Renderer* r) {
    if (r != renderer) {
        target = nullptr;
        valid = false;
        renderer = r;
    }
}

void SdlStillPicture::Release() {
    if (target != nullptr && renderer != nullptr) {
        SDL_DestroyTexture(target);
    }
    target = nullptr;
    valid = false;
}

bool SdlStillPicture::Begin(const Key& k) {
    valid = false;
    if (renderer == nullptr || k.width <= 0 || k.height <= 0) {
        return false;
    }
    if (target == nullptr || targetW != k.width || targetH != k.height) {
        Release();
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, k.width,
                                   k.height);
        if (target == nullptr) {
            return false;
        }
        targetW = k.width;
        targetH = k.height;
        // Premultiplied colours are laid over the screen as they are; a renderer that knows no
        // such blending (the software one) blends them as plain colours.
        SDL_BlendMode over = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        premultiplied = SDL_SetTextureBlendMode(target, over) == 0;
        if (!premultiplied) {
            SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        }
    }
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        return false;
    }
    key = k;
    return true;
}

void SdlStillPicture::Clear(const SDL_Rect* part) {
    SDL_RenderSetClipRect(renderer, part);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Premultiplied, nothing is black; blended as plain colours, a pixel the ground covers in
    // part keeps the background's colour where it is not covered.
    if (premultiplied) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    } else {
        SDL_SetRenderDrawColor(renderer, key.background.r, key.background.g, key.background.b, 0);
    }
    if (part == nullptr) {
        SDL_RenderClear(renderer);
    } else {
        SDL_RenderFillRect(renderer, part);
    }
}

void SdlStillPicture::End() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    valid = true;
}

void SdlStillPicture::Show() {
    if (target != nullptr && valid) {
        SDL_RenderCopy(renderer, target, nullptr, nullptr);
    }
}

} // namespace sw
