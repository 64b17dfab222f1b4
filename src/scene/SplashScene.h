#pragma once

namespace sw {

// The first scene of the game: the picture of the tree on the splash colour while the level
// loads behind it.
class SplashScene {
public:
    static constexpr const char* kName = "Splash";

    static void Register();
    static void Build();
};

} // namespace sw
