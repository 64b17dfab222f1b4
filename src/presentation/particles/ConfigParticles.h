#pragma once

#include "core/SortingLayer.h"
#include "platform/base/Math.h"

#include <string>
#include <vector>

namespace sw {

// The particle effects of the level, authored in assets/config/particles.json. An effect is an
// object with one particle system per entry of `systems`, each running an emitter of
// assets/anim/emitters at its offset from the effect's point.
struct ConfigParticles {
    struct System {
        std::string emitter;
        Vec2 offset;
        SortingLayer layer = SortingLayer::OBJECTS;
    };
    struct Effect {
        // When its particles have died the effect goes back to its pool (true) or is destroyed.
        bool pool = false;
        std::vector<System> systems;
        // The dark trail's flight, tiles per second (only the smoke carries one).
        float darkTrailSpeed = 0;
    };

    Effect blast, darkBlast, treeBirth, treeDeath, darkTreeBirth, darkTreeDeath, dust, smoke, winLight, stars;

    // Throws ContentError naming the file and the field; every emitter must load.
    static ConfigParticles Load(const std::string& path);
    static ConfigParticles FromText(const std::string& text, const std::string& source);
};

} // namespace sw
