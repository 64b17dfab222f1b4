#include "ui/LoadingPanel.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "ui/MenuKit.h"

namespace sw {

namespace {
// Seconds after which a hide request hurries the cycle, and by how much.
constexpr float kHurryAfter = 3;
constexpr float kHurry = 10;
} // namespace

void LoadingPanel::Show(bool show) {
    if (!show) {
        tohide = true;
        return;
    }
    for (const ObjRef& image : images) {
        MenuKit::Show(image, false);
        if (GameObject* g = image.Get()) {
            g->SetActive(false);
        }
    }
    time = 0;
    done = completed = tohide = completedOnce = false;
    MenuKit::Show(gameObject(), true);
}

bool LoadingPanel::IsShown() const {
    return gameObject()->ActiveSelf();
}

void LoadingPanel::Update() {
    const Time& t = Engine::Get().GetTime();
    // The engine's scaled frame time: it runs before play, while the level's own clock stands still.
    Step(t.deltaTime, t.unscaledDeltaTime);
}

void LoadingPanel::Step(float gameDelta, float realDelta) {
    if (done) {
        return;
    }
    if (timeToStart > 0) {
        timeToStart -= realDelta;
        return;
    }
    if (gameObject()->ActiveSelf() && completed && tohide) {
        done = true;
        MenuKit::Show(gameObject(), false);
        return;
    }
    bool hurry = tohide && (completedOnce || time > kHurryAfter);
    const float p = timePerImage;
    const auto n = static_cast<float>(images.size());
    float next = time + gameDelta * (hurry ? kHurry : 1.f);
    // A step that would leap over the window in which the whole row stands stops at its end: it
    // completes the cycle instead of wrapping past it, so a hide request always finishes.
    if (time <= p * n && next > p * (n + 1)) {
        next = p * (n + 1);
    }
    time = next;
    if (time > p * (n + 1)) {
        time = 0;
        completed = false;
    } else if (time > p * n) {
        completed = true;
        completedOnce = true;
    }
    for (size_t k = 0; k < images.size(); ++k) {
        GameObject* g = images[k].Get();
        if (g == nullptr) {
            continue;
        }
        bool due = time > p * static_cast<float>(k + 1);
        if (due && !g->ActiveSelf()) {
            MenuKit::Show(g, true);
        } else if (!due && MenuKit::IsShown(g)) {
            MenuKit::Show(g, false);
        }
    }
}

} // namespace sw
