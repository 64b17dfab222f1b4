#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sw {

// What the local social service keeps: whether the player agreed to keep achievements and scores
// on this device, each achievement's progress with the moment it was earned, and a top ten per
// leaderboard. One JSON file in the data folder, replaced atomically on every change.
//
// A file that is there but cannot be used is never taken for a missing one: it is moved aside
// under a numbered name and the store starts empty (the next synchronisation reports the settings
// record's medals and best scores again); when even that fails, the store never writes over it.
class LocalSocialStore {
public:
    static constexpr const char* kFileName = "social.json";
    // Unusable files are kept as "social.json.unreadable", "social.json.unreadable-2", ...
    static constexpr const char* kAsideStem = "social.json.unreadable";
    // Entries kept per leaderboard.
    static constexpr size_t kBoardSize = 10;

    enum class FileState { NONE, READ, SET_ASIDE, HELD };

    struct Achievement {
        double percent = 0;
        // Seconds since 1970 (UTC) when it reached 100; 0 while not earned.
        int64_t earnedAt = 0;
        bool Completed() const { return earnedAt != 0; }
    };
    struct Score {
        int64_t score = 0;
        // Seconds since 1970 (UTC) when it was reported.
        int64_t at = 0;
        bool operator==(const Score&) const = default;
    };

    explicit LocalSocialStore(std::string folder);

    // Reads the file (a missing one is an empty store).
    void Load();
    // False (with a log line) when nothing was written.
    bool Save();

    bool signedIn = false;
    std::map<std::string, Achievement> achievements;
    // Best first.
    std::map<std::string, std::vector<Score>> boards;

    // Raises the achievement's progress; true when that changed anything.
    bool SetProgress(const std::string& id, double percent, int64_t now);
    // Enters the score into the board's top ten; true when it was entered. A score the board
    // already holds is not entered again: a synchronisation reports the best score once more.
    bool AddScore(const std::string& id, int64_t score, int64_t now);

    FileState State() const { return state; }
    const std::string& Path() const { return path; }

private:
    void SetAside(const std::string& why);

    std::string folder;
    std::string path;
    FileState state = FileState::NONE;
    bool held = false;
};

} // namespace sw
