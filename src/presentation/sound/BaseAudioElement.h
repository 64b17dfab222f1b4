#pragma once

#include <limits>
#include <memory>
#include <string>

namespace sw {

class AudioClip;

// One sound of the game as authored: its clip and how it plays. `playedLast` is the run's own
// record of the last start, not part of the authored settings.
struct BaseAudioElement {
    std::string name; // the key in the audio configuration, for logs and summaries
    std::shared_ptr<const AudioClip> audioClip;
    float volume = 1;
    bool loop = false;
    float minTimeBetween = 0.5f; // seconds of real time between two starts
    int priority = 0;            // larger is more important
    int group = 0;
    // Real time of the last start. A sound that never played may start at once, even in the
    // first half second of the run, when the real-time clock is still below minTimeBetween.
    float playedLast = -std::numeric_limits<float>::infinity();

    // Whether minTimeBetween has passed since the last start; a last start in the future means
    // the clock was restarted, and the sound may play.
    bool CanPlay(float now) const { return playedLast > now || playedLast + minTimeBetween < now; }
};

} // namespace sw
