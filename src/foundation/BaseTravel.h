#pragma once

#include "foundation/TravelCore.h"

#include <functional>
#include <utility>

namespace sw {

class GameObject;

// Moves its object in x, y and z: to a point, along a direction or after a target. Each move
// exists on the component and as a static call that adds the component when it is missing.
class BaseTravel : public TravelCore {
public:
    using Callback = std::function<void()>;

    void ToPositionWithSpeed(Vec3 pos, float speed, Callback endFunction = nullptr) {
        MoveToPositionWithSpeed(pos, speed, std::move(endFunction));
    }
    // A time of 0 or less arrives at once.
    void ToPositionInTime(Vec3 pos, float time, Callback endFunction = nullptr) {
        MoveToPositionInTime(pos, time, std::move(endFunction));
    }
    void WithSpeedInTime(Vec3 dir, float speed, float time, Callback endFunction = nullptr) {
        MoveWithSpeedInTime(dir, speed, time, std::move(endFunction));
    }
    // Never ends by itself; a zero direction stands still.
    void WithSpeed(Vec3 dir, float speed, Callback endFunction = nullptr) {
        MoveWithSpeed(dir, speed, std::move(endFunction));
    }
    void ToTargetWithSpeed(GameObject* target, float speed, Callback endFunction = nullptr) {
        MoveToTargetWithSpeed(target, speed, std::move(endFunction));
    }
    void ToTargetInTime(GameObject* target, float time, Callback endFunction = nullptr) {
        MoveToTargetInTime(target, time, std::move(endFunction));
    }

    static BaseTravel* ToPositionWithSpeed(GameObject* g, Vec3 pos, float speed,
                                           Callback endFunction = nullptr);
    static BaseTravel* ToPositionInTime(GameObject* g, Vec3 pos, float time, Callback endFunction = nullptr);
    static BaseTravel* WithSpeedInTime(GameObject* g, Vec3 dir, float speed, float time,
                                       Callback endFunction = nullptr);
    static BaseTravel* WithSpeed(GameObject* g, Vec3 dir, float speed, Callback endFunction = nullptr);
    static BaseTravel* ToTargetWithSpeed(GameObject* g, GameObject* target, float speed,
                                         Callback endFunction = nullptr);
    static BaseTravel* ToTargetInTime(GameObject* g, GameObject* target, float time,
                                      Callback endFunction = nullptr);
};

} // namespace sw
