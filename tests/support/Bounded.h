#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <pthread.h>
#include <thread>

namespace sw::test {

// Runs `work` on a thread whose stack holds only `stackBytes`: a recursion as deep as the data is
// long overflows it at once, where the main thread's megabytes would hide it.
inline void OnSmallStack(const std::function<void()>& work, size_t stackBytes = 64 * 1024) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stackBytes);
    pthread_t thread;
    auto run = [](void* p) -> void* {
        (*static_cast<const std::function<void()>*>(p))();
        return nullptr;
    };
    int made = pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attr);
    ASSERT_EQ(made, 0) << "no thread with a small stack";
    pthread_join(thread, nullptr);
}

// Runs `work` and fails, rather than hangs, when it has not returned after `seconds` (a bound far
// above its running time: a guard against endless loops, not a measure of speed). A stuck thread
// cannot be taken back, so the test program then ends at once.
inline void ExpectReturns(const std::function<void()>& work, double seconds, const char* what) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread thread([&] {
        work();
        done.set_value();
    });
    if (finished.wait_for(std::chrono::duration<double>(seconds)) != std::future_status::ready) {
        ADD_FAILURE() << what << " did not return within " << seconds << " s";
        std::fprintf(stderr, "%s never returned: stopping the test program\n", what);
        std::fflush(nullptr);
        std::_Exit(1);
    }
    thread.join();
}

} // namespace sw::test
