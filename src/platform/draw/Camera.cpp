/*
 * Converts between screen pixels and world units for an orthographic view centred on the camera's
 * object, and finds the main camera. Both conversions pass through a range of -1 to 1 across the
 * screen.
 */
#include "platform/draw/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"

namespace sw {

float Camera::PixelWidth() const {
    return static_cast<float>(Screen::Width());
}
float Camera::PixelHeight() const {
    return static_cast<float>(Screen::Height());
}

float Camera::Aspect() const {
    // The override changes the world width shown, not the pixel size.
    if (aspectOverride > 0) {
        return aspectOverride;
    }
    float h = PixelHeight();
    return h > 0 ? PixelWidth() / h : 1.f;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Vec3 c = gameObject()->Position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    float w = PixelWidth(), h = PixelHeight();
    // With orthographicSize 5 on a 1920 x 1080 screen, x = 1920 gives nx = 1, about 8.89 units
    // right of the camera. A screen without size maps to the camera's centre.
    float nx = w > 0 ? screen.x / w * 2.f - 1.f : 0.f;
    float ny = h > 0 ? screen.y / h * 2.f - 1.f : 0.f;
    return {c.x + nx * halfW, c.y + ny * halfH, screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 c = gameObject()->Position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    float nx = halfW > 0 ? (world.x - c.x) / halfW : 0.f;
    float ny = halfH > 0 ? (world.y - c.y) / halfH : 0.f;
    // The z here is relative to the camera's.
    return {(nx + 1.f) * 0.5f * PixelWidth(), (ny + 1.f) * 0.5f * PixelHeight(), world.z - c.z};
}

Ray2D Camera::ScreenPointToRay(const Vec2& screen) const {
    Vec3 p = ScreenToWorldPoint({screen.x, screen.y, 0});
    Ray2D r;
    r.origin = {p.x, p.y};
    r.origin3 = {p.x, p.y, gameObject()->Position().z};
    r.direction = {0, 0, 1};
    return r;
}

Camera* Camera::Main() {
    // Asked for with every shot and sound in view: the last answer stands while it still holds,
    // and only then is the scene searched again.
    static Ref<Camera> last;
    // Checked on every call, as the tag, the enabled flag or the object's state may have changed
    // since the camera was remembered.
    auto holds = [](const Camera* c) {
        const GameObject* g = c->gameObject();
        return g->CompareTag("MainCamera") && c->IsEnabled() && !g->IsDestroying() && g->ActiveInHierarchy();
    };
    if (Camera* c = last.Get(); c != nullptr && holds(c)) {
        return c;
    }
    // When no camera qualifies, nothing is remembered and the next call searches again.
    last.Reset();
    for (Camera* c : Engine::Get().FindObjectsOfType<Camera>()) {
        if (holds(c)) {
            last = Ref<Camera>(c);
            return c;
        }
    }
    return nullptr;
}

} // namespace sw
