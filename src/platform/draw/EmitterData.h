#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <string>
#include <vector>

namespace sw {

// How a particle system emits, authored in assets/anim/emitters/NAME.json. Ranges are [min, max]:
//   { "duration": 1, "loop": false, "maxParticles": 120, "rate": 0,
//     "bursts": [{"time": 0, "count": 40}],
//     "lifetime": [0.6, 1.2], "speed": [0.5, 2], "size": [0.05, 0.12], "rotation": [0, 360],
//     "startColor": "#fff2b0", "endColor": "#ffd24000", "endSize": 0.3, "gravity": [0, -1],
//     "shape": "circle", "radius": 0.2, "angle": 360, "direction": 90, "drag": 0.5,
//     "sprite": "fx/spark", "additive": true, "worldSpace": true }
// Colour and size blend from start to end over each particle's life; "angle" is the spread of
// directions around "direction" (degrees, 0 = +x).
struct EmitterData {
    struct Burst {
        float time = 0;
        int count = 0;
    };
    enum class Shape { POINT, CIRCLE, EDGE };

    std::string name;
    float duration = 1;
    bool loop = false;
    int maxParticles = 100;
    float rate = 0; // particles per second while emitting
    std::vector<Burst> bursts;
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 1, speedMax = 1;
    float sizeMin = 0.1f, sizeMax = 0.1f;
    float rotationMin = 0, rotationMax = 0;
    float spinMin = 0, spinMax = 0; // degrees per second
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float endSize = 1; // factor of the start size at death
    Vec2 gravity;
    float drag = 0; // fraction of speed lost per second
    Shape shape = Shape::POINT;
    float radius = 0;     // circle radius, or half the edge length
    float angle = 360;    // spread of directions, degrees
    float direction = 90; // centre of the spread, degrees
    std::string sprite;   // empty: a soft round dot
    bool additive = false;
    bool worldSpace = true; // particles stay where they were born when the emitter moves

    // Throws ContentError naming the file and field.
    static EmitterData FromText(const std::string& text, const std::string& name, const std::string& source);
    // Cached; nullptr and one log line when missing or broken.
    static const EmitterData* Load(const std::string& name);
    static std::string PathOf(const std::string& name);
    static void ClearCache();
};

} // namespace sw
