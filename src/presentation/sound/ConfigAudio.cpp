/*
 * Loads the game's sounds and the sound limits from audio.json, and hands out the elements by name
 * or as a list. One table of keys and member pointers drives loading, lookup and listing, so all
 * three agree on which sounds exist. Load checks the limits first, then the key names, then fills
 * one element per table row, with a clip map that lives only for that call. Shared keeps a single
 * loaded copy.
 */
#include "presentation/sound/ConfigAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <map>
#include <memory>

namespace sw {

namespace {

// Ties a JSON key to a member pointer. The pointer belongs to no particular object, so the same
// row serves any ConfigAudio through `this->*f.member` or `c.*f.member`.
struct Field {
    const char* name;
    BaseAudioElement ConfigAudio::*member;
};

// The row order is the order of Names() and Elements(), so a new sound goes in at the place it has
// in the class. A sound without a row is never loaded, and its key in the file is refused.
const Field kFields[] = {
    {"background1", &ConfigAudio::background1},
    {"background2", &ConfigAudio::background2},
    {"background3", &ConfigAudio::background3},
    {"click", &ConfigAudio::click},
    {"build", &ConfigAudio::build},
    {"destroy", &ConfigAudio::destroy},
    {"unlock", &ConfigAudio::unlock},
    {"shoot", &ConfigAudio::shoot},
    {"blast", &ConfigAudio::blast},
    {"eat", &ConfigAudio::eat},
    {"spawnBarracks", &ConfigAudio::spawnBarracks},
    {"alert", &ConfigAudio::alert},
    {"expand", &ConfigAudio::expand},
    {"win", &ConfigAudio::win},
    {"lose", &ConfigAudio::lose},
    {"achievement1", &ConfigAudio::achievement1},
    {"achievement2", &ConfigAudio::achievement2},
    {"achievement3", &ConfigAudio::achievement3},
    {"unlockLevel", &ConfigAudio::unlockLevel},
};

// Clips are kept by file name, not by element, so two elements that name the same file hold the
// same clip and its header is read once.
std::shared_ptr<const AudioClip> ReadClip(const JsonReader& j, const std::string& field,
                                          const std::string& audioDir,
                                          std::map<std::string, std::shared_ptr<const AudioClip>>& loaded) {
    std::string name = j.String(field);
    if (auto it = loaded.find(name); it != loaded.end()) {
        return it->second;
    }
    std::string path = Files::Join(audioDir, name);
    // The clip made here goes into the map as well, so a second element naming the file shares it.
    if (Assets::Arriving(path)) {
        // Fetched after the first frame (the browser's music): its header is read on arrival.
        return loaded[name] = AudioClip::Later(name, path);
    }
    auto bytes = Files::ReadText(path);
    if (!bytes) {
        j.Fail(field, "no sound file " + path);
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = path;
    // The header is read into the clip itself, and the length is tested only after that succeeds.
    // A readable file of length 0 is refused too.
    if (!AudioClip::ReadHeader(*bytes, *clip) || clip->length <= 0) {
        j.Fail(field, path + " is neither WAV nor Ogg Vorbis, or holds no samples");
    }
    loaded[name] = clip;
    return clip;
}

} // namespace

const std::vector<std::string>& ConfigAudio::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Field& f : kFields) {
            n.emplace_back(f.name);
        }
        return n;
    }();
    return names;
}

// Compares text, not addresses, and returns a pointer into this very object: a copy of the config
// has its own elements, and the pointer lasts no longer than the object.
BaseAudioElement* ConfigAudio::Element(const std::string& name) {
    for (const Field& f : kFields) {
        if (name == f.name) {
            return &(this->*f.member);
        }
    }
    return nullptr;
}

std::vector<BaseAudioElement*> ConfigAudio::Elements() {
    std::vector<BaseAudioElement*> all;
    for (const Field& f : kFields) {
        all.push_back(&(this->*f.member));
    }
    return all;
}

ConfigAudio ConfigAudio::Load(const std::string& assetsRoot) {
    JsonReader j = JsonReader::FromFile(Files::Join(Files::Join(assetsRoot, "config"), "audio.json"));
    std::string audioDir = Files::Join(assetsRoot, "audio");
    ConfigAudio c;
    c.maxConcurrentEffects = j.Int("maxConcurrentEffects");
    c.maxGroupEffects = j.Int("maxGroupEffects");
    c.effectFadeTime = j.Float("effectFadeTime");
    c.musicFadeSpeed = j.Float("musicFadeSpeed");
    if (c.maxConcurrentEffects < 1) {
        j.Fail("maxConcurrentEffects", "must be at least 1");
    }
    if (c.maxGroupEffects < 1) {
        j.Fail("maxGroupEffects", "must be at least 1");
    }
    if (c.effectFadeTime < 0) {
        j.Fail("effectFadeTime", "must not be negative");
    }
    if (c.musicFadeSpeed <= 0) {
        j.Fail("musicFadeSpeed", "must be above 0");
    }
    JsonReader sounds = j.Child("sounds");
    // Unknown keys are refused before any sound is read, so a misspelt "clik" is reported under
    // its own name. Element serves only as a membership test here.
    for (const std::string& key : sounds.Keys()) {
        if (c.Element(key) == nullptr) {
            sounds.Fail(key, "is not a sound of the game");
        }
    }
    std::map<std::string, std::shared_ptr<const AudioClip>> loaded;
    // Walks the table rather than the file's keys, so each sound is asked for even when the file
    // leaves it out.
    for (const Field& f : kFields) {
        JsonReader s = sounds.Child(f.name);
        BaseAudioElement& e = c.*f.member;
        e.name = f.name;
        e.audioClip = ReadClip(s, "clip", audioDir, loaded);
        e.volume = s.Float("volume");
        e.loop = s.Bool("loop");
        e.minTimeBetween = s.Float("minTimeBetween");
        e.priority = s.Int("priority");
        e.group = s.Int("group");
        // Silence is not a valid volume: 0 fails, 0.01 and 1 pass, 1.2 fails.
        if (e.volume <= 0 || e.volume > 1) {
            s.Fail("volume", "must lie in (0, 1]");
        }
        if (e.minTimeBetween < 0) {
            s.Fail("minTimeBetween", "must not be negative");
        }
    }
    return c;
}

// If Load throws, the static stays unset and the next call loads again. Callers get the one object
// by reference, so a change made through it is seen by the others.
ConfigAudio& ConfigAudio::Shared() {
    static ConfigAudio shared = Load(Assets::Root());
    return shared;
}

} // namespace sw
