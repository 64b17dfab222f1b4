#include "platform/sdl/FramePacer.h"

#include <SDL.h>

namespace sw {

FramePacer::FramePacer()
    : last(SDL_GetPerformanceCounter()), due(last),
      frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FramePacer::Wait(int fps) {
    if (fps > 0) {
        auto step = static_cast<uint64_t>(frequency / fps);
        due += step;
        uint64_t now = SDL_GetPerformanceCounter();
        if (now > due + step * 4) {
            due = now; // far behind (a stall): start afresh instead of racing to catch up
        }
        // Sleep most of the wait, then spin the last millisecond for an even pace.
        while (true) {
            now = SDL_GetPerformanceCounter();
            if (now >= due) {
                break;
            }
            double left = static_cast<double>(due - now) / frequency;
            if (left > 0.002) {
                SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
            }
        }
    }
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - last) / frequency;
    last = now;
    return seconds;
}

} // namespace sw
