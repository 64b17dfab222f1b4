#pragma once

#include "foundation/TravelCore.h"

#include <functional>
#include <utility>

namespace sw {

class GameObject;

// Moves its object in x and y (its depth stays): to a point, along a direction or after a target.
// Each move exists on the component and as a static call that adds the component when missing.
class BaseTravel2D : public TravelCore {
public:
    using Callback = std::function<void()>;

    void ToPositionWithSpeed(Vec2 pos, float speed, Callback endFunction = nullptr) {
        MoveToPositionWithSpeed(pos, speed, std::move(endFunction));
    }
    // A time of 0 or less arrives at once.
    void ToPositionInTime(Vec2 pos, float time, Callback endFunction = nullptr) {
        MoveToPositionInTime(pos, time, std::move(endFunction));
    }
    void WithSpeedInTime(Vec2 dir, float speed, float time, Callback endFunction = nullptr) {
        MoveWithSpeedInTime(dir, speed, time, std::move(endFunction));
    }
    // Never ends by itself; a zero direction stands still.
    void WithSpeed(Vec2 dir, float speed, Callback endFunction = nullptr) {
        MoveWithSpeed(dir, speed, std::move(endFunction));
    }
    void ToTargetWithSpeed(GameObject* target, float speed, Callback endFunction = nullptr) {
        MoveToTargetWithSpeed(target, speed, std::move(endFunction));
    }
    void ToTargetInTime(GameObject* target, float time, Callback endFunction = nullptr) {
        MoveToTargetInTime(target, time, std::move(endFunction));
    }

    static BaseTravel2D* ToPositionWithSpeed(GameObject* g, Vec2 pos, float speed,
                                             Callback endFunction = nullptr);
    static BaseTravel2D* ToPositionInTime(GameObject* g, Vec2 pos, float time,
                                          Callback endFunction = nullptr);
    static BaseTravel2D* WithSpeedInTime(GameObject* g, Vec2 dir, float speed, float time,
                                         Callback endFunction = nullptr);
    static BaseTravel2D* WithSpeed(GameObject* g, Vec2 dir, float speed, Callback endFunction = nullptr);
    static BaseTravel2D* ToTargetWithSpeed(GameObject* g, GameObject* target, float speed,
                                           Callback endFunction = nullptr);
    static BaseTravel2D* ToTargetInTime(GameObject* g, GameObject* target, float time,
                                        Callback endFunction = nullptr);

protected:
    Vec3 Flatten(Vec3 v) const override { return {v.x, v.y, 0}; }
};

} // namespace sw
