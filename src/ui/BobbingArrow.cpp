#include "ui/BobbingArrow.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace sw {

namespace {
constexpr float kTurn = 6.2831853f;
} // namespace

void BobbingArrow::Reset() {
    phase = 0;
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
        rt->anchoredPosition = {0, 0};
    }
}

void BobbingArrow::Update() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (rt == nullptr || period <= 0) {
        return;
    }
    // Real time: the hint keeps moving whatever the game's speed.
    phase = std::fmod(phase + Engine::Get().GetTime().unscaledDeltaTime / period, 1.f);
    float reach = amplitude * 0.5f * (1 - std::cos(phase * kTurn));
    // The art points down (0, -1); turned by the arrow's angle in the canvas.
    float a = gameObject()->EulerAngles().z * kTurn / 360.f;
    Vec2 toward{std::sin(a), -std::cos(a)};
    rt->anchoredPosition = {toward.x * reach, toward.y * reach};
}

} // namespace sw
