/*
 * Parses the particle effects and rejects bad data at load time instead of when an effect first
 * plays. Load and FromText both feed Read, which fetches each effect by its key and passes it to
 * ReadEffect for its pool flag and list of systems. The dark trail's speed is the one value read
 * outside ReadEffect, since only the smoke has it.
 */
#include "presentation/particles/ConfigParticles.h"

#include "platform/draw/EmitterData.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

namespace sw {

namespace {

ConfigParticles::Effect ReadEffect(const JsonReader& j) {
    ConfigParticles::Effect e;
    e.pool = j.Bool("pool");
    std::vector<JsonReader> systems = j.Array("systems");
    if (systems.empty()) {
        j.Fail("systems", "an effect needs at least one particle system");
    }
    for (size_t i = 0; i < systems.size(); ++i) {
        const JsonReader& s = systems[i];
        ConfigParticles::System sys;
        sys.emitter = s.String("emitter");
        // Tested before the parse below, which dereferences the text that was read; a missing
        // emitter is thus reported against the effect entry that names it.
        if (!Files::Exists(EmitterData::PathOf(sys.emitter))) {
            s.Fail("emitter", "no emitter " + sys.emitter);
        }
        // Parsed here so that a broken emitter stops the start with its own file and field.
        EmitterData::FromText(*Files::ReadText(EmitterData::PathOf(sys.emitter)), sys.emitter,
                              EmitterData::PathOf(sys.emitter));
        // Offset and layer are optional: without them the defaults of System stand, so a system
        // with no layer draws on OBJECTS.
        if (s.Has("offset")) {
            std::vector<float> o = s.FloatArray("offset");
            if (o.size() != 2) {
                s.Fail("offset", "expected [x, y]");
            }
            sys.offset = {o[0], o[1]};
        }
        if (s.Has("layer")) {
            std::optional<SortingLayer> layer = SortingLayerFromName(s.String("layer"));
            if (!layer) {
                s.Fail("layer", "unknown sorting layer " + s.String("layer"));
            }
            sys.layer = *layer;
        }
        e.systems.push_back(sys);
    }
    return e;
}

ConfigParticles Read(const JsonReader& j) {
    ConfigParticles c;
    c.blast = ReadEffect(j.Child("blast"));
    c.darkBlast = ReadEffect(j.Child("darkBlast"));
    c.treeBirth = ReadEffect(j.Child("treeBirth"));
    c.treeDeath = ReadEffect(j.Child("treeDeath"));
    c.darkTreeBirth = ReadEffect(j.Child("darkTreeBirth"));
    c.darkTreeDeath = ReadEffect(j.Child("darkTreeDeath"));
    c.dust = ReadEffect(j.Child("dust"));
    c.smoke = ReadEffect(j.Child("smoke"));
    c.winLight = ReadEffect(j.Child("winLight"));
    c.stars = ReadEffect(j.Child("stars"));
    // Has to follow the assignment of c.smoke above: ReadEffect returns a whole new Effect with
    // darkTrailSpeed 0, which would overwrite a speed set earlier. Zero and negative speeds are
    // refused.
    JsonReader trail = j.Child("smoke").Child("darkTrail");
    c.smoke.darkTrailSpeed = trail.Float("speed");
    if (c.smoke.darkTrailSpeed <= 0) {
        trail.Fail("speed", "must be above 0");
    }
    return c;
}

} // namespace

ConfigParticles ConfigParticles::Load(const std::string& path) {
    return Read(JsonReader::FromFile(path));
}

ConfigParticles ConfigParticles::FromText(const std::string& text, const std::string& source) {
    return Read(JsonReader::FromText(text, source));
}

} // namespace sw
