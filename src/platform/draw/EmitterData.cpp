/*
 * Turns emitter JSON into checked EmitterData values and keeps one entry per name. Load looks in
 * the cache first, then reads the file and hands its text to FromText, which starts from the
 * struct's defaults and overwrites them with the fields that the text has. A failed check surfaces
 * as a ContentError, which Load catches and logs, so its callers see nullptr instead. Failures are
 * cached as well, so a name that failed is tried again only after ClearCache.
 */
#include "platform/draw/EmitterData.h"

#include "platform/base/Log.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <algorithm>
#include <map>
#include <memory>

namespace sw {

namespace {

// A null entry marks a name that failed to load. The map owns the emitters, and Load hands out
// plain pointers into it, which stay good while other names are added.
std::map<std::string, std::unique_ptr<EmitterData>>& Cache() {
    static std::map<std::string, std::unique_ptr<EmitterData>> cache;
    return cache;
}

// Without the field, lo and hi keep the defaults they came with. Equal ends are allowed: [2, 2]
// gives a fixed value, while [2, 1] is refused.
void ReadRange(const JsonReader& r, const std::string& field, float& lo, float& hi) {
    if (!r.Has(field)) {
        return;
    }
    auto v = r.FloatArray(field);
    // The size is tested first, so v[1] is read only when it exists.
    if (v.size() != 2 || v[1] < v[0]) {
        r.Fail(field, "expected [min, max] with min <= max");
    }
    lo = v[0];
    hi = v[1];
}

} // namespace

std::string EmitterData::PathOf(const std::string& name) {
    return Assets::Path("anim/emitters/" + name + ".json");
}

EmitterData EmitterData::FromText(const std::string& text, const std::string& name,
                                  const std::string& source) {
    JsonReader r = JsonReader::FromText(text, source);
    EmitterData d;
    d.name = name;
    if (r.Has("duration")) {
        d.duration = r.Float("duration");
        // A looping ParticleSystem folds its elapsed time with fmod by this value, and a zero
        // there would give NaN.
        if (d.duration <= 0) {
            r.Fail("duration", "must be above 0");
        }
    }
    d.loop = r.Has("loop") && r.Bool("loop");
    if (r.Has("maxParticles")) {
        d.maxParticles = r.Int("maxParticles");
        // Spawn casts this limit to size_t, where a negative number would turn into a huge one.
        if (d.maxParticles < 1 || d.maxParticles > 100000) {
            r.Fail("maxParticles", "must be between 1 and 100000");
        }
    }
    if (r.Has("rate")) {
        d.rate = r.Float("rate");
        if (d.rate < 0) {
            r.Fail("rate", "must not be negative");
        }
    }
    if (r.Has("bursts")) {
        for (const auto& b : r.Array("bursts")) {
            Burst burst{b.Float("time"), b.Int("count")};
            if (burst.count < 0 || burst.time < 0) {
                b.Fail("count", "time and count must not be negative");
            }
            d.bursts.push_back(burst);
        }
    }
    // Simulate walks the bursts with one index and stops at the first that is not yet due, so they
    // must be in time order. Times 0.5, 0, 0.5 become 0, 0.5, 0.5, the equal ones staying as
    // authored.
    std::stable_sort(d.bursts.begin(), d.bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    if (d.rate == 0 && d.bursts.empty()) {
        r.Fail("rate", "an emitter needs a rate or at least one burst");
    }
    ReadRange(r, "lifetime", d.lifetimeMin, d.lifetimeMax);
    // Testing the low end is enough, because ReadRange has refused any maximum below it.
    if (d.lifetimeMin <= 0) {
        r.Fail("lifetime", "must be above 0");
    }
    ReadRange(r, "speed", d.speedMin, d.speedMax);
    ReadRange(r, "size", d.sizeMin, d.sizeMax);
    ReadRange(r, "rotation", d.rotationMin, d.rotationMax);
    ReadRange(r, "spin", d.spinMin, d.spinMax);
    if (r.Has("startColor")) {
        d.startColor = r.ColorValue("startColor");
    }
    // Without an authored end colour the particle fades out in its own colour. This has to follow
    // the reading of startColor, or the fade would lead to the default white.
    d.endColor = d.startColor.WithAlpha(0);
    if (r.Has("endColor")) {
        d.endColor = r.ColorValue("endColor");
    }
    if (r.Has("endSize")) {
        d.endSize = r.Float("endSize");
    }
    if (r.Has("gravity")) {
        auto g = r.FloatArray("gravity");
        if (g.size() != 2) {
            r.Fail("gravity", "expected [x, y]");
        }
        d.gravity = {g[0], g[1]};
    }
    if (r.Has("drag")) {
        d.drag = r.Float("drag");
    }
    if (r.Has("shape")) {
        std::string s = r.String("shape");
        if (s == "point") {
            d.shape = Shape::POINT;
        } else if (s == "circle") {
            d.shape = Shape::CIRCLE;
        } else if (s == "edge") {
            d.shape = Shape::EDGE;
        } else {
            r.Fail("shape", "expected \"point\", \"circle\" or \"edge\"");
        }
    }
    if (r.Has("radius")) {
        d.radius = r.Float("radius");
    }
    if (r.Has("angle")) {
        d.angle = r.Float("angle");
    }
    if (r.Has("direction")) {
        d.direction = r.Float("direction");
    }
    if (r.Has("sprite")) {
        d.sprite = r.String("sprite");
        // Looks only for the file: art that exists but cannot be parsed passes here and fails
        // later in SpriteCatalog::Find.
        if (!SpriteCatalog::Exists(d.sprite)) {
            r.Fail("sprite", "no art " + SpriteCatalog::SvgPath(d.sprite));
        }
    }
    d.additive = r.Has("additive") && r.Bool("additive");
    // Unlike the other two flags, this one is true when the field is absent.
    d.worldSpace = !r.Has("worldSpace") || r.Bool("worldSpace");
    return d;
}

const EmitterData* EmitterData::Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) {
        return it->second.get();
    }
    std::unique_ptr<EmitterData> data;
    std::string path = PathOf(name);
    if (auto text = Files::ReadText(path)) {
        try {
            data = std::make_unique<EmitterData>(FromText(*text, name, path));
        } catch (const ContentError& e) {
            Log::Error(std::string("Broken particle emitter: ") + e.what());
        }
    } else {
        Log::Error("Missing particle emitter \"" + name + "\": no file " + path);
    }
    // Taken before the move, which leaves `data` null.
    const EmitterData* out = data.get();
    cache[name] = std::move(data);
    return out;
}

// Ends the life of all emitters that Load returned, so no such pointer may be used afterwards. A
// ParticleSystem is unaffected, since SetData copies the emitter.
void EmitterData::ClearCache() {
    Cache().clear();
}

} // namespace sw
