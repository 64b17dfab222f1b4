#include <cstdlib>

namespace {
// The SDL tests draw off screen and play into the dummy sound device unless told otherwise, so
// they run the same with and without a display or speakers.
const bool kEnvironmentSet = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
} // namespace
