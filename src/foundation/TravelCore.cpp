/*
 * Moves an object frame by frame toward a point, along a direction or after another object. A
 * starting method calls Begin to wipe the previous move, then stores a velocity or a target along
 * with the total time; Update reads those fields each frame, writes the new position and finishes
 * through EndTravel. ReadPos and WritePos choose the same coordinate space, and Flatten decides
 * which axes take part. A move replaced halfway is dropped without its callback being called.
 */
#include "foundation/TravelCore.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <utility>

namespace sw {

// An interface rectangle travels by its anchored position, anything else by its world position.
Vec3 TravelCore::ReadPos() const {
    if (auto* r = gameObject()->GetComponent<RectTransform>()) {
        // The anchored position has no depth, so z is filled in from the local position; WritePos
        // drops it again.
        return Vec3(r->anchoredPosition, gameObject()->localPosition.z);
    }
    return gameObject()->Position();
}

void TravelCore::WritePos(const Vec3& p) {
    if (auto* r = gameObject()->GetComponent<RectTransform>()) {
        r->anchoredPosition = p.XY();
        return;
    }
    gameObject()->SetPosition(p);
}

// totalTime is not reset here, so a starting method must set it itself or finish through
// EndTravel, which zeroes it.
void TravelCore::Begin(std::function<void()> endFunction) {
    onTheMove = true;
    endFunc = std::move(endFunction);
    currentTime = 0;
    hasDestination = false;
    chasing = false;
    target = ObjRef();
    speed = 0;
    SetVelocity({});
}

void TravelCore::SetVelocity(Vec3 v) {
    v = Flatten(v);
    speedX = v.x;
    speedY = v.y;
    speedZ = v.z;
}

void TravelCore::MoveToPositionWithSpeed(Vec3 pos, float s, std::function<void()> endFunction) {
    Begin(std::move(endFunction));
    // The axis that Flatten removes is taken from where the object stands. If Flatten zeroes z, an
    // object at z 5 sent to (3, 4, 9) heads for (3, 4, 5).
    pos = Flatten(pos) + (ReadPos() - Flatten(ReadPos()));
    Vec3 to = Flatten(pos - ReadPos());
    float distance = to.Length();
    hasDestination = true;
    destination = pos;
    // Already there, or never getting there: the move is over before it starts.
    if (distance <= 0 || s <= 0) {
        totalTime = 0;
        if (distance <= 0) {
            WritePos(pos);
        }
        EndTravel();
        return;
    }
    SetVelocity(to.Normalized() * s);
    // The end is timed, not measured: 10 units at speed 4 end after 2.5 seconds.
    totalTime = distance / s;
}

void TravelCore::MoveToPositionInTime(Vec3 pos, float t, std::function<void()> endFunction) {
    Begin(std::move(endFunction));
    pos = Flatten(pos) + (ReadPos() - Flatten(ReadPos()));
    hasDestination = true;
    destination = pos;
    if (t <= 0) {
        WritePos(pos);
        EndTravel();
        return;
    }
    SetVelocity((pos - ReadPos()) / t);
    totalTime = t;
}

void TravelCore::MoveWithSpeedInTime(Vec3 dir, float s, float t, std::function<void()> endFunction) {
    Begin(std::move(endFunction));
    if (t <= 0) {
        EndTravel();
        return;
    }
    SetVelocity(Flatten(dir).Normalized() * s);
    totalTime = t;
}

void TravelCore::MoveWithSpeed(Vec3 dir, float s, std::function<void()> endFunction) {
    Begin(std::move(endFunction));
    SetVelocity(Flatten(dir).Normalized() * s);
    // With no total time, Update keeps moving and the callback waits until EndTravel is called
    // from elsewhere.
    totalTime = 0;
}

void TravelCore::MoveToTargetWithSpeed(GameObject* t, float s, std::function<void()> endFunction) {
    Begin(std::move(endFunction));
    target = ObjRef(t);
    chasing = true;
    speed = s;
    totalTime = 0;
}

void TravelCore::MoveToTargetInTime(GameObject* t, float time, std::function<void()> endFunction) {
    Begin(std::move(endFunction));
    target = ObjRef(t);
    chasing = true;
    if (time <= 0) {
        if (t != nullptr) {
            WritePos(Flatten(t->Position()) + (ReadPos() - Flatten(ReadPos())));
        }
        EndTravel();
        return;
    }
    totalTime = time;
}

void TravelCore::EndTravel() {
    // The callback may start the next move on this very component.
    std::function<void()> callback = std::move(endFunc);
    // Every reset happens before the callback, or it would wipe the move the callback starts.
    onTheMove = false;
    endFunc = nullptr;
    target = ObjRef();
    totalTime = 0;
    currentTime = 0;
    speed = 0;
    hasDestination = false;
    chasing = false;
    if (callback) {
        callback();
    }
}

void TravelCore::Update() {
    if (!onTheMove) {
        return;
    }
    const Time& clock = Engine::Get().GetTime();
    float dt = useScaledTime ? clock.deltaTime : clock.unscaledDeltaTime;
    float before = currentTime;
    currentTime += dt;
    Vec3 here = ReadPos();
    Vec3 keep = here - Flatten(here); // the axis a 2D move leaves alone
    if (target) {
        GameObject* t = target.Get();
        Vec3 goal = Flatten(t->Position()) + keep;
        if (totalTime > 0) {
            // Covers this frame's share of what is left, and arrives at the end.
            float left = totalTime - before;
            if (currentTime >= totalTime || left <= 0) {
                WritePos(goal);
                EndTravel();
                return;
            }
            // With 0.5 seconds left and a frame of 0.1, a fifth of the remaining way is covered.
            // The share is worked out anew each frame, so a moving target is still met on time.
            WritePos(here + (goal - here) * (dt / left));
            return;
        }
        Vec3 to = Flatten(goal - here);
        float distance = to.Length();
        float step = speed * dt;
        if (step >= distance) {
            WritePos(goal);
        } else if (distance > 0) {
            WritePos(here + to * (step / distance));
        }
        if (Flatten(goal - ReadPos()).Length() <= kArrivedDistance) {
            EndTravel();
        }
        return;
    }
    if (chasing) {
        // The target was destroyed on the way: the chase is over.
        EndTravel();
        return;
    }
    if (totalTime > 0 && currentTime >= totalTime) {
        if (hasDestination) {
            WritePos(destination);
        } else {
            // The last frame counts only the time that was left: with a total of 1 second, 0.95
            // already run and a frame of 0.1, it moves for 0.05 seconds.
            WritePos(here + Velocity() * (totalTime - before));
        }
        EndTravel();
        return;
    }
    WritePos(here + Velocity() * dt);
}

} // namespace sw
