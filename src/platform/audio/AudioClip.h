#pragma once

#include <memory>
#include <string>

namespace sw {

// A sound in assets/audio (WAV or Ogg Vorbis), named by its path below that folder
// ("click.wav"). Its length is read from the file header, so headless runs know when a sound
// would have ended.
class AudioClip {
public:
    std::string name;
    std::string path;
    float length = 0; // seconds; 0 when the header gives no length
    int frequency = 0;
    int channels = 0;

    // Cached; nullptr and one log line naming the file when it is missing or unreadable.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);
    // Reads length, rate and channels from a WAV or Ogg Vorbis file's bytes; false otherwise.
    static bool ReadHeader(const std::string& bytes, AudioClip& out);
    static void ClearCache();
    // A clip whose file arrives later (Assets::ExpectLater): length, rate and channels stay 0 until
    // FileArrived reads them from the file.
    static std::shared_ptr<const AudioClip> Later(const std::string& name, const std::string& path);
    // The file at `path` is there now: the clips waiting for it read its header.
    static void FileArrived(const std::string& path);
};

} // namespace sw
