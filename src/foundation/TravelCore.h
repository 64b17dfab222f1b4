#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <functional>

namespace sw {

// Carries its object to a point, along a direction or after a target, shared by the 3D and 2D
// movers. Every move ends exactly where it was going (never past it), with its callback.
class TravelCore : public Component {
public:
    bool useScaledTime = true;
    std::function<void()> endFunc;
    bool onTheMove = false;
    // 0 is a move with no end.
    float totalTime = 0;
    float currentTime = 0;
    // The velocity of a move without a target, world units per second.
    float speedX = 0;
    float speedY = 0;
    float speedZ = 0;
    ObjRef target;
    float speed = 0;

    // Ends the move where the object stands and calls the callback.
    virtual void EndTravel();

    // How close (world units) a chase must come to its target to end.
    static constexpr float kArrivedDistance = 0.1f;

protected:
    void MoveToPositionWithSpeed(Vec3 pos, float speed, std::function<void()> endFunction);
    void MoveToPositionInTime(Vec3 pos, float time, std::function<void()> endFunction);
    void MoveWithSpeedInTime(Vec3 dir, float speed, float time, std::function<void()> endFunction);
    void MoveWithSpeed(Vec3 dir, float speed, std::function<void()> endFunction);
    void MoveToTargetWithSpeed(GameObject* target, float speed, std::function<void()> endFunction);
    void MoveToTargetInTime(GameObject* target, float time, std::function<void()> endFunction);

    // The 2D mover keeps z out of every distance and step.
    virtual Vec3 Flatten(Vec3 v) const { return v; }
    Vec3 ReadPos() const;
    void WritePos(const Vec3& pos);

    void Update() override;

private:
    void Begin(std::function<void()> endFunction);
    void SetVelocity(Vec3 v);
    Vec3 Velocity() const { return {speedX, speedY, speedZ}; }

    // A move toward a fixed point ends on it.
    bool hasDestination = false;
    Vec3 destination;
    // A move after a target, which ends when the target is gone.
    bool chasing = false;
};

} // namespace sw
