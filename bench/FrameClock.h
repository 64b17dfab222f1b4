#pragma once
// The clocks and the order statistic the frame benchmarks report with.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace sw::bench {

// The game thread's own CPU time: work on other threads (a save's write, a driver's rasteriser) is
// not the frame's.
inline double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

inline double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The value at quantile q (0 the least, 1 the most) of v; 0 for none.
inline double At(std::vector<double> v, double q) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

} // namespace sw::bench
