/*
 * Starts a planar move on an object with a single static call. Each function fetches the object's
 * BaseTravel2D, adding one if there is none, hands the arguments to the member overload of the
 * same name and returns the component. `g` is dereferenced unchecked, so it must not be null.
 */
#include "foundation/BaseTravel2D.h"

#include "platform/scene/GameObject.h"

#include <utility>

namespace sw {

BaseTravel2D* BaseTravel2D::ToPositionWithSpeed(GameObject* g, Vec2 pos, float s, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel2D>();
    t->ToPositionWithSpeed(pos, s, std::move(endFunction));
    return t;
}
BaseTravel2D* BaseTravel2D::ToPositionInTime(GameObject* g, Vec2 pos, float time, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel2D>();
    t->ToPositionInTime(pos, time, std::move(endFunction));
    return t;
}
BaseTravel2D* BaseTravel2D::WithSpeedInTime(GameObject* g, Vec2 dir, float s, float time,
                                            Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel2D>();
    t->WithSpeedInTime(dir, s, time, std::move(endFunction));
    return t;
}
BaseTravel2D* BaseTravel2D::WithSpeed(GameObject* g, Vec2 dir, float s, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel2D>();
    t->WithSpeed(dir, s, std::move(endFunction));
    return t;
}
BaseTravel2D* BaseTravel2D::ToTargetWithSpeed(GameObject* g, GameObject* target, float s,
                                              Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel2D>();
    // The static overload also begins with a GameObject*. The second argument decides: a float
    // cannot convert to a pointer, so this picks the member function and does not recurse.
    t->ToTargetWithSpeed(target, s, std::move(endFunction));
    return t;
}
BaseTravel2D* BaseTravel2D::ToTargetInTime(GameObject* g, GameObject* target, float time,
                                           Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel2D>();
    t->ToTargetInTime(target, time, std::move(endFunction));
    return t;
}

} // namespace sw
