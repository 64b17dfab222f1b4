#pragma once

namespace sw {

// The runner's reader of the tutorial: when nothing else plays the interface (no input file), it
// closes the introduction and each lesson dialog as soon as one is on screen, by its button, as a
// player who has read it. Lessons that ask for a build wait for the script to build it.
class SimTutorialReader {
public:
    // Once per frame; answers whether it closed something.
    static bool Step();
};

} // namespace sw
