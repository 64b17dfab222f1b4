#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sw {

enum class SaveFile { LEVEL = 0, TILES = 1, UNITS = 2 };

// The three save files of a level in one folder, switched as one: at every instant the folder holds the
// complete previous set or the complete new one once an interrupted switch is finished.
//
// Write puts each file aside as "<name>.new" and flushes it, flushes the folder, then creates the
// commit marker "Save.commit" and flushes the folder again: from that moment the new set counts. It
// renames the three files into place and removes the marker. Every read first finishes an interrupted
// switch: with the marker present the remaining "*.new" files are renamed into place (roll forward);
// without it, leftover "*.new" files are from a write that never committed and are discarded.
//
// Failures are PersistenceError; a missing file reads as nothing.
class SaveFileSet {
public:
    static constexpr std::array<const char*, 3> kFileNames = {"Level.dat", "Tiles.dat", "Units.dat"};
    static constexpr const char* kNewSuffix = ".new";
    static constexpr const char* kCommitMarker = "Save.commit";
    static constexpr const char* kAsideStem = "Save.unreadable";
    // A fully saved 100 x 100 map takes under 1 MiB. A larger file is damage, not something to decode:
    // decoding may take some tens of times a file's size in memory.
    static constexpr uintmax_t kMaxFileBytes = 4u << 20;

    struct Stopped : std::runtime_error {
        Stopped() : std::runtime_error("the save was stopped before its switch") {}
    };

    // Called before each step of a write, a recovery or a clear with the step's name: tests use it to
    // stop the process (or throw) at every step in turn.
    using StepHook = std::function<void(const std::string& step)>;

    explicit SaveFileSet(std::filesystem::path folder) : folder(std::move(folder)) {}

    // Returns only once all three files are written and switched in; otherwise throws. While `stop`
    // (when given) is set before the switch is committed, the write gives up as a failed one does,
    // leaving the previous set, and throws Stopped.
    void Write(const std::array<std::vector<uint8_t>, 3>& files, const std::atomic<bool>* stop = nullptr);
    std::optional<std::vector<uint8_t>> Read(SaveFile file);
    // Deletes the set, including an interrupted switch.
    void Clear();
    // Finishes or discards an interrupted switch; Read and Write call it first.
    void Recover();
    // Moves the files of the set that are there into a new folder "Save.unreadable" (or
    // "Save.unreadable-2", ... when earlier ones are still there) and returns its path: a damaged save
    // is the player's, and a new game must not replace it.
    std::filesystem::path KeepAside();

    void SetStepHook(StepHook hook) { stepHook = std::move(hook); }
    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path PathOf(SaveFile file) const;

private:
    void Step(const std::string& name) const;
    std::filesystem::path Path(const std::string& name) const { return folder / name; }

    std::filesystem::path folder;
    StepHook stepHook;
};

} // namespace sw
