/*
 * Plays a timed reveal on two images: one grows and then fades out, the other fades in. The poses
 * found on the images are saved once, and every run moves between those and the start and end
 * poses derived from them. StartTransition resets one clock and raises a flag per image; Update
 * then feeds Advance until both flags have dropped. Prepare hides both images and cancels a run.
 */
#include "ui/UnlockEffect.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

namespace sw {

namespace {

// Smoothstep of the share of a phase gone by; a phase of no length is over at once.
float Eased(float elapsed, float length) {
    // The clamp lets a late frame land on exactly 1, and the length test keeps a zero length out
    // of the division.
    float x = length > 0 ? std::clamp(elapsed / length, 0.f, 1.f) : 1.f;
    // The slope is zero at both ends: x = 0.25 gives 0.15625, x = 0.5 gives 0.5.
    return x * x * (3 - 2 * x);
}

void SetAlpha(UIImage* img, float alpha) {
    if (img != nullptr) {
        img->color.a = alpha;
    }
}

void SetScale(UIImage* img, const Vec3& scale) {
    if (img != nullptr) {
        img->gameObject()->localScale = scale;
    }
}

} // namespace

UnlockEffect::ObjectData UnlockEffect::Read(UIImage* img) {
    ObjectData d;
    if (img == nullptr) {
        return d;
    }
    GameObject* g = img->gameObject();
    d.angle = g->localEulerAngles;
    d.pos = g->localPosition;
    d.scale = g->localScale;
    // This alpha becomes the target of the fade-in, so an image found fully transparent counts as
    // opaque; with a target of 0 it would never appear.
    d.alpha = img->color.a > 0 ? img->color.a : 1.f;
    return d;
}

void UnlockEffect::Start() {
    EnsureData();
}

// Start, Prepare and StartTransition all come through here, whichever is first. A second capture
// would take the zero scale set by StartTransition for the original, and the effect would then
// grow from nothing to nothing.
void UnlockEffect::EnsureData() {
    if (!dataSaved) {
        dataSaved = true;
        SaveOriginalData();
        InitStartData();
    }
}

void UnlockEffect::SaveOriginalData() {
    imageOriginalData = Read(image.Get());
    effectOriginalData = Read(effect.Get());
    effectOriginalData.alpha = effectAlpha;
}

// Derives from the saved poses, so it has to run after SaveOriginalData.
void UnlockEffect::InitStartData() {
    imageStartData = imageOriginalData;
    imageStartData.alpha = 0;
    effectStartData = effectOriginalData;
    effectStartData.scale = {0, 0, 0};
    effectStartData.alpha = effectAlpha;
    effectEndData = effectOriginalData;
    effectEndData.alpha = 0;
}

void UnlockEffect::Prepare() {
    EnsureData();
    if (UIImage* img = image.Get()) {
        img->gameObject()->SetActive(false);
    }
    if (UIImage* fx = effect.Get()) {
        fx->gameObject()->SetActive(false);
    }
    inTransitionImage = inTransitionEffect = false;
}

void UnlockEffect::StartTransition() {
    EnsureData();
    // Alpha and scale are set before activation, so the old pose is not shown for a frame.
    if (UIImage* fx = effect.Get()) {
        SetAlpha(fx, effectAlpha);
        SetScale(fx, {0, 0, 0});
        fx->gameObject()->SetActive(true);
    }
    if (UIImage* img = image.Get()) {
        SetAlpha(img, 0);
        img->gameObject()->SetActive(true);
    }
    time = 0;
    inTransitionImage = inTransitionEffect = true;
}

void UnlockEffect::Update() {
    if (!IsRunning()) {
        return;
    }
    const Time& t = Engine::Get().GetTime();
    Advance(useScaledTime ? t.deltaTime : t.unscaledDeltaTime);
}

// Both images are timed from the same clock. With the default lengths the effect grows until 0.5 s
// and fades until 1 s, while the image fades in from 0.5 s to 1 s.
void UnlockEffect::Advance(float dt) {
    time += dt;
    if (inTransitionImage && time > imageWait) {
        const float a = imageStartData.alpha;
        SetAlpha(image.Get(), a + Eased(time - imageWait, imageIn) * (imageOriginalData.alpha - a));
        // Tested after the alpha is written, so the frame that oversteps the end still sets the
        // final value before the flag drops.
        inTransitionImage = time <= imageWait + imageIn;
    }
    if (inTransitionEffect && time > effectWait) {
        UIImage* fx = effect.Get();
        // The growth, held at full size once over.
        float grow = Eased(time - effectWait, effectIn);
        const Vec3& from = effectStartData.scale;
        const Vec3& to = effectOriginalData.scale;
        SetScale(fx, {from.x + grow * (to.x - from.x), from.y + grow * (to.y - from.y),
                      from.z + grow * (to.z - from.z)});
        float fadeStart = effectWait + effectIn + effectOutWait;
        if (time > fadeStart) {
            const float a = effectOriginalData.alpha;
            SetAlpha(fx, a + Eased(time - fadeStart, effectOut) * (effectEndData.alpha - a));
        }
        inTransitionEffect = time <= fadeStart + effectOut;
    }
}

} // namespace sw
