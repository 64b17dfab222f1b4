/*
 * Starts a journey on a game object in one call: to a point, along a direction or towards another
 * object, by speed or by time. Each helper finds or adds the object's travel component, passes the
 * arguments to the member function of the same name and returns the component. A second call on
 * the same object therefore reaches the same component. The object must not be null.
 */
#include "foundation/BaseTravel.h"

#include "platform/scene/GameObject.h"

#include <utility>

namespace sw {

BaseTravel* BaseTravel::ToPositionWithSpeed(GameObject* g, Vec3 pos, float s, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel>();
    t->ToPositionWithSpeed(pos, s, std::move(endFunction));
    return t;
}
BaseTravel* BaseTravel::ToPositionInTime(GameObject* g, Vec3 pos, float time, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel>();
    t->ToPositionInTime(pos, time, std::move(endFunction));
    return t;
}
BaseTravel* BaseTravel::WithSpeedInTime(GameObject* g, Vec3 dir, float s, float time, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel>();
    t->WithSpeedInTime(dir, s, time, std::move(endFunction));
    return t;
}
BaseTravel* BaseTravel::WithSpeed(GameObject* g, Vec3 dir, float s, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel>();
    t->WithSpeed(dir, s, std::move(endFunction));
    return t;
}
// Hands on the target object itself, not a position read at the time of the call.
BaseTravel* BaseTravel::ToTargetWithSpeed(GameObject* g, GameObject* target, float s, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel>();
    t->ToTargetWithSpeed(target, s, std::move(endFunction));
    return t;
}
BaseTravel* BaseTravel::ToTargetInTime(GameObject* g, GameObject* target, float time, Callback endFunction) {
    auto* t = g->GetOrAddComponent<BaseTravel>();
    t->ToTargetInTime(target, time, std::move(endFunction));
    return t;
}

} // namespace sw
