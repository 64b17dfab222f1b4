#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// One animation, authored as data in assets/anim/clips/NAME.json: a sequence of sprite frames
// and keyed curves for scale, offset, rotation and alpha, linearly interpolated between keys.
//   { "loop": true, "fps": 8, "frames": ["units/soldier_a", "units/soldier_b"],
//     "scale": [{"t": 0, "x": 1, "y": 1}, {"t": 0.5, "x": 1.1, "y": 0.9}],
//     "offset": [{"t": 0, "x": 0, "y": 0}], "rotation": [{"t": 0, "v": 0}],
//     "alpha": [{"t": 0, "v": 0}, {"t": 0.3, "v": 1}], "length": 1 }
class AnimationClip {
public:
    struct Key1 {
        float t = 0;
        float v = 0;
    };
    struct Key2 {
        float t = 0;
        Vec2 v;
    };

    std::string name;
    bool loop = false;
    float fps = 12;
    std::vector<std::string> frames;
    std::vector<Key2> scale;
    std::vector<Key2> offset;
    std::vector<Key1> rotation;
    std::vector<Key1> alpha;
    float length = 0; // seconds; at least the frames' and the keys' span

    // The frame shown at `t` seconds (empty when the clip has no frames).
    const std::string& FrameAt(float t) const;
    // The same for a time already wrapped by LocalTime.
    const std::string& FrameAtLocal(float local) const;
    // The same frame and pose at every time: at most one frame and one key per curve.
    bool Still() const;
    // Wraps looping clips and holds the last value of others.
    float LocalTime(float t) const;
    // Most clips key only some of the curves: an empty one answers in line.
    static float Sample(const std::vector<Key1>& keys, float t, float fallback) {
        return keys.empty() ? fallback : SampleKeyed(keys, t);
    }
    static Vec2 Sample(const std::vector<Key2>& keys, float t, Vec2 fallback) {
        return keys.empty() ? fallback : SampleKeyed(keys, t);
    }

    // Throws ContentError naming the file and field.
    static AnimationClip FromText(const std::string& text, const std::string& name,
                                  const std::string& source);
    // Cached; nullptr and one log line when the clip is missing or broken.
    static const AnimationClip* Load(const std::string& name);
    static std::string PathOf(const std::string& name);
    static void ClearCache();
    // Moves on with every ClearCache: whoever keeps a loaded clip loads it again then.
    static uint64_t CacheEpoch() { return epoch; }

private:
    static float SampleKeyed(const std::vector<Key1>& keys, float t);
    static Vec2 SampleKeyed(const std::vector<Key2>& keys, float t);
    // Asked by every animator each frame: kept in line.
    static inline uint64_t epoch = 1;
};

} // namespace sw
