#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The shock wave of a first seeder (or of the dark sage's first wound): for 1.5 s it waits while
// the camera comes, then in 1.5 s it grows to its full radius, killing the other side's units it
// reaches and healing the player's wounded structures; a friendly one also pauses the dark side.
class SeederBlast : public Component {
public:
    // The wave kills units.
    bool kill = true;
    // In the first level the camera moves to the blast.
    bool center = true;
    bool dark = false;
    // Seconds of game time since it was made.
    float time = 0;

    // Blasts on the map now (no save is taken while one runs).
    static int LiveCount() { return live; }
    // Takes every blast off the map at once, unfinished (the game is about to close; the pause it
    // gave the dark side is kept in the level state).
    static void DropAll();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The effect and the sound of the blast, a moment after it went off.
    Routine ShowBlast(bool dark);
    bool Reaches(const GameObject& g, float fraction) const;
    static inline int live = 0;
    bool dropped = false;
};

} // namespace sw
