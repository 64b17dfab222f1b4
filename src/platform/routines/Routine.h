#pragma once

#include "platform/routines/Coro.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace sw {

struct RoutineEntry;

// The return type of a resumable routine:
//     Routine Blink() { while (true) { Toggle(); co_await Wait(0.5f); } }
// Start it with Component::StartRoutine; `co_await Other()` inside a routine runs Other to its end
// first.
class Routine {
public:
    struct promise_type {
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle;
        handle = nullptr;
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle); }

    // Awaiting a routine runs it, nested in the current one, until it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(coro::coroutine_handle<> parent);
    void await_resume() const noexcept {}

private:
    Handle handle = nullptr;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NONE, SCALED, REALTIME, NEXT_FRAME, UNTIL, NESTED };
    Kind kind = Kind::NONE;
    double until = 0;        // scaled or real clock value to reach
    uint64_t sinceFrame = 0; // never resumes in the frame the wait began
    std::function<bool()> predicate;
};

// Awaitables for use inside a routine.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

// Seconds of scaled game time: stands still while the time scale is 0.
WaitAwaiter Wait(float seconds);
// Seconds of real time: runs while the game is paused.
WaitAwaiter WaitRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> predicate);

// A started routine, for checking whether it still runs or waiting for it to end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id_) : id(id_) {}
    bool IsRunning() const;
    uint64_t Id() const { return id; }

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(coro::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    uint64_t id = 0;
};

} // namespace sw
