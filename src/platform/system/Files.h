#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace sw {

// What reading a whole file gave: its bytes, the plain fact that it is not there, or a failure
// (no permission, a folder in its place, a read error part way) that must not be taken for absence.
struct FileRead {
    enum class Status { OK, MISSING, FAILED };
    Status status = Status::MISSING;
    std::string bytes;
    std::string error; // for FAILED: what went wrong, naming the path
};

// Small file helpers. Writes that replace a file go through a temporary file of a name no other
// writer uses, a flush to disk and a rename, so a crash leaves either the old or the new content.
class Files {
public:
    static bool Exists(const std::string& path);
    static FileRead Read(const std::string& path);
    // The bytes, or nothing when the file is missing or could not be read.
    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    static bool WriteAtomic(const std::string& path, const void* data, size_t size);
    static bool WriteAtomic(const std::string& path, const std::string& text) {
        return WriteAtomic(path, text.data(), text.size());
    }
    static bool Delete(const std::string& path);
    static bool MakeDirs(const std::string& path);
    static std::string Join(const std::string& folder, const std::string& name);
    // Flushes a folder's entries (after a rename) so the switch survives a power loss.
    static void SyncFolder(const std::string& folder);
    // open(2) with O_CLOEXEC, again when a signal interrupts it: -1 with errno set as open's.
    static int Open(const char* path, int flags, mode_t mode = 0);
    // Every byte, again after interruptions and short writes: false with errno set.
    static bool WriteAll(int fd, const uint8_t* bytes, size_t size);
    // "<what> <path>: <the system's reason for errno>".
    static std::string Failure(const char* what, const std::string& path, int error);
    static std::string FolderOf(const std::string& path);

    // Kept-aside copies are numbered so that a later one never replaces an earlier one:
    // stem + ext, then stem + "-2" + ext, stem + "-3" + ext, ...
    static constexpr int kMaxAsideCopies = 100;
    static std::string NumberedName(const std::string& stem, const std::string& ext, int n);
    // What trying one numbered name gave: IN_USE goes on to the next number.
    enum class Claim { TAKEN, IN_USE, FAILED };
    using ClaimName = std::function<Claim(const std::string& path, std::string& error)>;
    // Claims the first free numbered name in `folder` with `claim`, which sets `error` when it
    // fails. The path claimed, or nothing with `error` set.
    static std::optional<std::string> ClaimNumbered(const std::string& folder, const std::string& stem,
                                                    const std::string& ext, const ClaimName& claim,
                                                    std::string& error);
    // Moves a file or folder into the first free numbered name in `folder`. The new path, or nothing
    // with `error` set (nothing moved).
    static std::optional<std::string> MoveAside(const std::string& path, const std::string& folder,
                                                const std::string& stem, const std::string& ext,
                                                std::string& error);
    // Writes the bytes to a new file under the first free numbered name, flushed and checked.
    static std::optional<std::string> WriteAside(const std::string& bytes, const std::string& folder,
                                                 const std::string& stem, const std::string& ext,
                                                 std::string& error);
};

} // namespace sw
