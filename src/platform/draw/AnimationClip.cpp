/*
 * Reads animation clips from JSON, keeps them by name and answers which frame and curve values
 * belong to a time. Load goes through the cache, then FromText, which checks the data so that
 * sampling can rely on it: keys in time order and fps above 0. A caller turns its running time
 * into a local one with LocalTime, then asks for the frame and the curves at that time. Loaded
 * clips belong to the cache and live until ClearCache.
 */
#include "platform/draw/AnimationClip.h"

#include "platform/base/Log.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace sw {

namespace {

std::map<std::string, std::unique_ptr<AnimationClip>>& Cache() {
    static std::map<std::string, std::unique_ptr<AnimationClip>> cache;
    return cache;
}

// Equal times pass: two keys at the same moment make the curve jump. SampleKeys and LastTime both
// rely on this order.
template <class Key>
void CheckOrder(const JsonReader& r, const std::string& field, const std::vector<Key>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].t < keys[i - 1].t) {
            r.Fail(field + "[" + std::to_string(i) + "]", "keys must be in time order");
        }
    }
}

std::vector<AnimationClip::Key2> ReadKeys2(const JsonReader& r, const std::string& field) {
    std::vector<AnimationClip::Key2> keys;
    if (r.Has(field)) {
        for (const auto& k : r.Array(field)) {
            keys.push_back({k.Float("t"), {k.Float("x"), k.Float("y")}});
        }
    }
    CheckOrder(r, field, keys);
    return keys;
}

std::vector<AnimationClip::Key1> ReadKeys1(const JsonReader& r, const std::string& field) {
    std::vector<AnimationClip::Key1> keys;
    if (r.Has(field)) {
        for (const auto& k : r.Array(field)) {
            keys.push_back({k.Float("t"), k.Float("v")});
        }
    }
    CheckOrder(r, field, keys);
    return keys;
}

// Linear between the keys around `t`, the first key's value before it and the last's after.
template <class Key, class Value>
Value SampleKeys(const std::vector<Key>& keys, float t, Value fallback) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().t) {
        return keys.front().v;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key later than t closes the segment. With keys 0 at 0 s and 1 at 0.3 s, t =
        // 0.15 gives u = 0.5 and so 0.5.
        if (t < keys[i].t) {
            float span = keys[i].t - keys[i - 1].t;
            float u = span > 0 ? (t - keys[i - 1].t) / span : 1.f;
            return keys[i - 1].v + (keys[i].v - keys[i - 1].v) * u;
        }
    }
    return keys.back().v;
}

// The last key is the latest one because CheckOrder has passed the list.
template <class Key>
float LastTime(const std::vector<Key>& keys) {
    return keys.empty() ? 0.f : keys.back().t;
}

} // namespace

std::string AnimationClip::PathOf(const std::string& name) {
    return Assets::Path("anim/clips/" + name + ".json");
}

float AnimationClip::LocalTime(float t) const {
    // Also keeps a zero length away from WrapTime, which needs one above 0.
    if (length <= 0) {
        return 0;
    }
    if (loop) {
        float m = WrapTime(t, length);
        // The remainder keeps the sign of t: at -0.25 in a clip of 1 second it is -0.25, which
        // becomes 0.75.
        return m < 0 ? m + length : m;
    }
    return std::clamp(t, 0.f, length);
}

const std::string& AnimationClip::FrameAt(float t) const {
    return FrameAtLocal(LocalTime(t));
}

const std::string& AnimationClip::FrameAtLocal(float local) const {
    static const std::string none;
    if (frames.empty()) {
        return none;
    }
    // The small nudge makes a product that rounding left just under a whole number, such as
    // 2.99999, count as the frame that starts there.
    float x = local * fps + 1e-4f;
    size_t n = frames.size();
    // Truncation floors the positive ones without a library call; below 1 (or not a number) it is
    // the first frame, past the end the last.
    size_t i = x >= 1 ? (x < static_cast<float>(n) ? static_cast<size_t>(x) : n - 1) : 0;
    return frames[i];
}

bool AnimationClip::Still() const {
    return frames.size() <= 1 && scale.size() <= 1 && offset.size() <= 1 && rotation.size() <= 1 &&
           alpha.size() <= 1;
}

// Sample answers for empty curves itself, so the zero fallback here goes unused.
float AnimationClip::SampleKeyed(const std::vector<Key1>& keys, float t) {
    return SampleKeys(keys, t, 0.f);
}

Vec2 AnimationClip::SampleKeyed(const std::vector<Key2>& keys, float t) {
    return SampleKeys(keys, t, Vec2{});
}

AnimationClip AnimationClip::FromText(const std::string& text, const std::string& name,
                                      const std::string& source) {
    JsonReader r = JsonReader::FromText(text, source);
    AnimationClip c;
    c.name = name;
    c.loop = r.Has("loop") && r.Bool("loop");
    if (r.Has("fps")) {
        c.fps = r.Float("fps");
        // The span below divides by fps.
        if (c.fps <= 0) {
            r.Fail("fps", "must be above 0");
        }
    }
    if (r.Has("frames")) {
        c.frames = r.StringArray("frames");
    }
    c.scale = ReadKeys2(r, "scale");
    c.offset = ReadKeys2(r, "offset");
    c.rotation = ReadKeys1(r, "rotation");
    c.alpha = ReadKeys1(r, "alpha");
    // Without a length of its own the clip lasts as long as its longest part: two frames at 8 fps
    // take 0.25 s, but a last key at 0.5 s makes it 0.5 s.
    float span = static_cast<float>(c.frames.size()) / c.fps;
    span = std::max({span, LastTime(c.scale), LastTime(c.offset), LastTime(c.rotation), LastTime(c.alpha)});
    c.length = r.Has("length") ? r.Float("length") : span;
    if (c.length < 0) {
        r.Fail("length", "must not be negative");
    }
    // An empty clip would load and then show nothing, so it is refused as broken.
    if (c.frames.empty() && c.scale.empty() && c.offset.empty() && c.rotation.empty() && c.alpha.empty()) {
        r.Fail("frames", "a clip needs frames or at least one keyed curve");
    }
    return c;
}

const AnimationClip* AnimationClip::Load(const std::string& name) {
    auto& cache = Cache();
    // A null entry counts as found: a missing or broken clip is read and logged once, not on every
    // request.
    if (auto it = cache.find(name); it != cache.end()) {
        return it->second.get();
    }
    std::unique_ptr<AnimationClip> clip;
    std::string path = PathOf(name);
    if (auto text = Files::ReadText(path)) {
        try {
            clip = std::make_unique<AnimationClip>(FromText(*text, name, path));
        } catch (const ContentError& e) {
            Log::Error(std::string("Broken animation clip: ") + e.what());
        }
    } else {
        Log::Error("Missing animation clip \"" + name + "\": no file " + path);
    }
    const AnimationClip* out = clip.get();
    // Stored even when null, so the failure is remembered until ClearCache.
    cache[name] = std::move(clip);
    return out;
}

// Destroys every loaded clip, so pointers from Load must not be used afterwards. The epoch tells
// their holders to load again.
void AnimationClip::ClearCache() {
    Cache().clear();
    ++epoch;
}

} // namespace sw
