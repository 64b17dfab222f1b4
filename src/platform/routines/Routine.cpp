/*
 * Connects co_await to the scheduler. An awaiter does not resume anything itself: it writes into
 * the entry that is executing what the routine now waits for, and the scheduler reads that once
 * the coroutine has suspended. Each coroutine frame has one owner, either a Routine or an entry's
 * stack.
 */
#include "platform/routines/Routine.h"

#include "platform/base/Log.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Engine.h"

namespace sw {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) {
            handle.destroy();
        }
        handle = o.handle;
        o.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void Routine::await_suspend(coro::coroutine_handle<>) {
    RoutineEntry* e = Engine::Get().Routines().Current();
    if (e == nullptr) {
        Log::Error("A routine was awaited outside a running routine");
        return;
    }
    // Release empties this Routine, so its destructor leaves the frame alone; the entry's stack
    // must destroy it from here on.
    e->stack.push_back(Release());
    e->wait.kind = RoutineWait::Kind::NESTED;
}

void WaitAwaiter::await_suspend(coro::coroutine_handle<>) const {
    auto& scheduler = Engine::Get().Routines();
    RoutineEntry* e = scheduler.Current();
    if (e == nullptr) {
        return;
    }
    const Time& t = Engine::Get().GetTime();
    e->wait = wait;
    // IsDue refuses this same frame, so even Wait(0) resumes in a later one.
    e->wait.sinceFrame = t.frameCount;
    if (wait.kind == RoutineWait::Kind::SCALED) {
        // Until here the field held a duration; now it is a clock value: Wait(0.5) at time 10
        // gives 10.5.
        e->wait.until = t.time + wait.until;
    } else if (wait.kind == RoutineWait::Kind::REALTIME) {
        e->wait.until = t.unscaledTime + wait.until;
    }
}

WaitAwaiter Wait(float seconds) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::SCALED;
    a.wait.until = seconds;
    return a;
}

WaitAwaiter WaitRealtime(float seconds) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::REALTIME;
    a.wait.until = seconds;
    return a;
}

WaitAwaiter NextFrame() {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::NEXT_FRAME;
    return a;
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::UNTIL;
    a.wait.predicate = std::move(predicate);
    return a;
}

bool RoutineHandle::IsRunning() const {
    return id != 0 && Engine::Get().Routines().IsRunning(id);
}

void RoutineHandle::await_suspend(coro::coroutine_handle<>) const {
    // The predicate outlives this call inside the entry, so it captures a copy of the handle, not
    // this.
    RoutineHandle self = *this;
    WaitUntil([self] { return !self.IsRunning(); }).await_suspend(nullptr);
}

} // namespace sw
