#pragma once

#include "platform/base/Color.h"
#include "platform/ui/PointerTarget.h"

#include <functional>
#include <string>
#include <vector>

namespace sw {

class UIImage;

// A pressable interface element. Its look follows its state (normal, hovered, pressed,
// disabled) by tinting its image or by swapping the image's sprite; a click runs its listeners.
class Button : public PointerTarget {
public:
    enum class State { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };
    enum class Transition { NONE, COLOR_TINT, SPRITE_SWAP };

    bool interactable = true;
    Transition transition = Transition::COLOR_TINT;
    Color normalColor = Color::White();
    Color highlightedColor{1.08f, 1.08f, 1.08f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.7f, 0.7f, 0.7f, 0.5f};
    float fadeDuration = 0.08f; // real seconds
    // Sprite swap: empty keeps the image's own sprite for that state.
    std::string normalSprite, highlightedSprite, pressedSprite, disabledSprite;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick.clear(); }
    // Runs the listeners as a click does (keyboard shortcuts), when interactable.
    void Click();

    // Interactable itself and inside groups that are interactable.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }

    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyLook(bool instant);
    UIImage* Target() const;

    std::vector<std::function<void()>> onClick;
    bool hovered = false;
    bool pressed = false;
    Color shownTint = Color::White();
};

} // namespace sw
