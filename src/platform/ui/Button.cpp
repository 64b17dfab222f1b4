/*
 * Turns pointer events into two flags, hovered and pressed, and works out the button's state from
 * them and its interactable setting whenever asked, so no stored state can go stale. Update paints
 * that state on the image of the same object on each call, by tint or by sprite. Pointer clicks
 * with button 0 and direct calls both run the listeners through Click, which checks that the
 * button may act.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

namespace sw {

UIImage* Button::Target() const {
    return gameObject()->GetComponent<UIImage>();
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

// The order decides: disabled wins over the pointer flags. Pressed also needs hover, so dragging
// off a held button shows NORMAL, and dragging back shows PRESSED again.
Button::State Button::CurrentState() const {
    if (!IsInteractable()) {
        return State::DISABLED;
    }
    if (pressed && hovered) {
        return State::PRESSED;
    }
    if (hovered) {
        return State::HIGHLIGHTED;
    }
    return State::NORMAL;
}

void Button::Click() {
    if (!IsInteractable() || !IsActiveAndEnabled()) {
        return;
    }
    // A listener may remove listeners or destroy the button: run a copy.
    auto listeners = onClick;
    for (auto& l : listeners) {
        l();
    }
}

void Button::OnPointerEnter(const PointerEventData&) {
    hovered = true;
}
void Button::OnPointerExit(const PointerEventData&) {
    hovered = false;
}
void Button::OnPointerDown(const PointerEventData& e) {
    if (e.button == 0) {
        pressed = true;
    }
}
void Button::OnPointerUp(const PointerEventData& e) {
    if (e.button == 0) {
        pressed = false;
    }
}
void Button::OnPointerClick(const PointerEventData& e) {
    if (e.button == 0) {
        Click();
    }
}

// Without this, a button disabled while held could still look pressed when enabled again.
void Button::OnDisable() {
    hovered = false;
    pressed = false;
}

void Button::Start() {
    // Instant, so the first look does not fade in from the white that shownTint starts with.
    ApplyLook(true);
}

void Button::Update() {
    ApplyLook(false);
}

void Button::ApplyLook(bool instant) {
    UIImage* img = Target();
    if (img == nullptr) {
        return;
    }
    State s = CurrentState();
    if (transition == Transition::SPRITE_SWAP) {
        const std::string* pick = &normalSprite;
        switch (s) {
        case State::NORMAL:
            break;
        case State::HIGHLIGHTED:
            pick = &highlightedSprite;
            break;
        case State::PRESSED:
            pick = &pressedSprite;
            break;
        case State::DISABLED:
            pick = &disabledSprite;
            break;
        }
        // A state without its own sprite borrows the normal one.
        if (pick->empty()) {
            pick = &normalSprite;
        }
        if (!pick->empty()) {
            img->sprite = *pick;
        }
        // A disabled button with no sprite of its own is marked by the disabled tint instead.
        img->stateTint = s == State::DISABLED && disabledSprite.empty() ? disabledColor : Color::White();
        return;
    }
    if (transition == Transition::NONE) {
        img->stateTint = Color::White();
        return;
    }
    Color want = normalColor;
    switch (s) {
    case State::NORMAL:
        break;
    case State::HIGHLIGHTED:
        want = highlightedColor;
        break;
    case State::PRESSED:
        want = pressedColor;
        break;
    case State::DISABLED:
        want = disabledColor;
        break;
    }
    float dt = Engine::Get().GetTime().unscaledDeltaTime;
    // Covers this share of the remaining difference: 0.016 s with a fade of 0.08 s moves a fifth
    // of the way, and a frame of 0.08 s or more arrives at once. A fade of zero skips the
    // division.
    float step = instant || fadeDuration <= 0 ? 1.f : std::min(1.f, dt / fadeDuration);
    shownTint = Color::Lerp(shownTint, want, step);
    if (step >= 1) {
        shownTint = want;
    }
    img->stateTint = shownTint;
}

} // namespace sw
