/*
 * Loads sounds by reading only what their headers tell: length, rate and channels. Load reads a
 * file at once and caches the result by name, while Later hands out an empty clip and puts it on a
 * waiting list until FileArrived fills it in place. Both paths end in ReadHeader, which tries WAV
 * first and then Ogg. The cache and the waiting list are separate and shared by the whole process.
 */
#include "platform/audio/AudioClip.h"

#include "platform/base/Log.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace sw {

namespace {

// Little-endian read that gives 0 when the four bytes do not all lie inside the buffer.
uint32_t Le32(const std::string& b, size_t at) {
    if (at + 4 > b.size()) {
        return 0;
    }
    auto u = [&](size_t i) {
        // Through uint8_t first, since a plain char may be signed and bytes from 0x80 up would
        // smear ones over the higher bits.
        return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i]));
    };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}

uint16_t Le16(const std::string& b, size_t at) {
    if (at + 2 > b.size()) {
        return 0;
    }
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

// Walks the chunks after the 12-byte RIFF header. The format chunk must come before the data
// chunk, because the length is data bytes divided by byte rate: 352800 bytes at 176400 per second
// give 2 seconds.
bool ReadWav(const std::string& b, AudioClip& out) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        return false;
    }
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        uint32_t size = Le32(b, at + 4);
        if (id == "fmt ") {
            out.channels = Le16(b, at + 10);
            out.frequency = static_cast<int>(Le32(b, at + 12));
            byteRate = Le32(b, at + 16);
        } else if (id == "data") {
            if (byteRate == 0) {
                return false;
            }
            // A size field may claim more than the file holds, so only bytes really present count.
            uint32_t avail = static_cast<uint32_t>(std::min<size_t>(size, b.size() - (at + 8)));
            out.length = static_cast<float>(avail) / static_cast<float>(byteRate);
            return true;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

bool ReadOgg(const std::string& b, AudioClip& out) {
    if (b.size() < 58 || b.compare(0, 4, "OggS") != 0) {
        return false;
    }
    // The identification header follows the first page header: "\x01vorbis", version, channels, rate.
    size_t id = b.find("\x01vorbis", 0, 7);
    if (id == std::string::npos || id + 16 > b.size()) {
        return false;
    }
    // Offsets count from the signature: 7 bytes of it and 4 of version put channels at 11 and the
    // rate at 12.
    out.channels = static_cast<uint8_t>(b[id + 11]);
    out.frequency = static_cast<int>(Le32(b, id + 12));
    // The last page's granule position is the number of samples per channel.
    size_t last = b.rfind("OggS");
    if (last == std::string::npos || last + 14 > b.size() || out.frequency <= 0) {
        return false;
    }
    // A 64-bit value, low half first. A granule of 96000 at 48000 Hz gives 2 seconds.
    uint64_t granule = Le32(b, last + 6) | (static_cast<uint64_t>(Le32(b, last + 10)) << 32);
    out.length = static_cast<float>(static_cast<double>(granule) / out.frequency);
    return true;
}

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

// Weak pointers, so waiting does not keep alive a clip that nobody holds any more.
std::vector<std::weak_ptr<AudioClip>>& Waiting() {
    static std::vector<std::weak_ptr<AudioClip>> waiting;
    return waiting;
}

} // namespace

// A failed read may already have set channels and frequency in out.
bool AudioClip::ReadHeader(const std::string& bytes, AudioClip& out) {
    return ReadWav(bytes, out) || ReadOgg(bytes, out);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) {
        return it->second;
    }
    std::shared_ptr<AudioClip> clip;
    std::string path = Assets::Path("audio/" + name);
    if (auto bytes = Files::ReadText(path)) {
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        c->path = path;
        if (ReadHeader(*bytes, *c)) {
            clip = c;
        } else {
            Log::Error("Unreadable sound \"" + name + "\": " + path + " is neither WAV nor Ogg Vorbis");
        }
    } else {
        Log::Error("Missing sound \"" + name + "\": no file " + path);
    }
    // Failures are cached as null too, so a missing sound is logged once and not looked for again
    // until ClearCache.
    cache[name] = clip;
    return clip;
}

void AudioClip::ClearCache() {
    Cache().clear();
}

// Bypasses the cache: each call makes a new clip with its own place on the waiting list.
std::shared_ptr<const AudioClip> AudioClip::Later(const std::string& name, const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = path;
    Waiting().push_back(clip);
    return clip;
}

void AudioClip::FileArrived(const std::string& path) {
    std::vector<std::weak_ptr<AudioClip>>& waiting = Waiting();
    std::optional<std::string> bytes;
    for (auto it = waiting.begin(); it != waiting.end();) {
        std::shared_ptr<AudioClip> clip = it->lock();
        if (clip != nullptr && clip->path != path) {
            ++it;
            continue;
        }
        if (clip != nullptr) {
            if (!bytes) {
                // Read for the first live match, then reused for other clips waiting on the same
                // path.
                bytes = Files::ReadText(path);
            }
            if (!bytes || !ReadHeader(*bytes, *clip)) {
                Log::Error("Unreadable sound \"" + clip->name + "\" arrived: " + path);
            }
        }
        // Drops expired clips and those just handled, even if the header was unreadable, so there
        // is no second try.
        it = waiting.erase(it);
    }
}

} // namespace sw
