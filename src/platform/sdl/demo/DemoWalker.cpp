/*
 * Moves the object along the segment between two points and sets its animation, mirroring and draw
 * order from where it stands. Each frame either uses up the rest at an end or advances t, a
 * fraction of the way from 0 to 1.
 */
#include "platform/sdl/demo/DemoWalker.h"

#include "platform/draw/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace sw {

void DemoWalker::Start() {
    gameObject()->localPosition = {from.x, from.y, 0};
}

void DemoWalker::Update() {
    float dt = Engine::Get().GetTime().deltaTime;
    auto* anim = gameObject()->GetComponent<Animator>();
    if (waiting > 0) {
        waiting -= dt;
        if (anim != nullptr) {
            anim->SetInteger("AnimState", 0);
        }
        return;
    }
    if (anim != nullptr) {
        anim->SetInteger("AnimState", 1);
    }
    float length = Vec2::Distance(from, to);
    if (length <= 0) {
        return;
    }
    // Dividing by length keeps the speed in world units: 2 units at 0.4 per second adds 0.2 to t
    // each second, five seconds across.
    t += (forward ? 1.f : -1.f) * speed * dt / length;
    if (t >= 1 || t <= 0) {
        t = t >= 1 ? 1.f : 0.f;
        forward = !forward;
        waiting = rest;
    }
    Vec2 p = from + (to - from) * t;
    gameObject()->localPosition = {p.x, p.y, 0};
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) {
        // The art faces left; going right mirrors it.
        sr->flipX = forward ? to.x > from.x : to.x < from.x;
        sr->sortingOrder = 10000 - static_cast<int>(std::floor(p.y * 10)) + 1;
    }
}

} // namespace sw
