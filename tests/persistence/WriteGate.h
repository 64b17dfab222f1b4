#pragma once

#include "persistence/SaveFileSet.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace sw::test {

// Holds a save's writing thread at one step (the n-th, or the first of a name) until the test opens
// the gate or `released` says so.
class WriteGate {
public:
    void HoldAt(int step) { holdAt = step; }
    void HoldAt(const std::string& step) { holdAtName = step; }

    SaveFileSet::StepHook Hook(std::function<bool()> released) {
        return [this, released = std::move(released)](const std::string& name) {
            std::unique_lock<std::mutex> lock(mutex);
            if (held || (calls++ != holdAt && name != holdAtName)) {
                return;
            }
            held = true;
            changed.notify_all();
            // `released` comes without a notice: look again every millisecond.
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!open && !released() && std::chrono::steady_clock::now() < until) {
                changed.wait_for(lock, std::chrono::milliseconds(1));
            }
        };
    }
    // True once the writing thread stands at the step.
    bool AwaitHeld() {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return held; });
    }
    void Open() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int holdAt = -1;
    std::string holdAtName;
    int calls = 0;
    bool held = false;
    bool open = false;
};

} // namespace sw::test
