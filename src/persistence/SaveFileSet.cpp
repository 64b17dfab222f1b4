/*
 * Replaces the three save files as one set, so that an interruption leaves either the old set or a
 * new one that can still be completed. New contents go into side files and are flushed, then an
 * empty marker file commits them, the side files are renamed into place and the marker goes last.
 * Recover decides by the marker: if present it finishes the renames, if absent it discards the
 * side files. Write, Read and KeepAside run it before touching the set.
 */
#include "persistence/SaveFileSet.h"

#include "persistence/PersistenceError.h"
#include "platform/system/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {

namespace fs = std::filesystem;

namespace {

// The error code comes in by value, so building the message cannot change it.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw PersistenceError(what + " " + path.string() + ": " + std::strerror(error));
}

// Sole owner of a descriptor: it is closed on every way out, exceptions included, and copying is
// barred so it is not closed twice. A negative value stands for a failed open and is not closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // Closing can report a late write error; it must not be lost.
    int Close() {
        int result = ::close(fd);
        // Cleared even when close failed, so the destructor cannot close the same number again
        // after another file has received it.
        fd = -1;
        return result;
    }

private:
    int fd;
};

int Open(const fs::path& path, int flags, mode_t mode = 0) {
    return Files::Open(path.c_str(), flags, mode);
}

void WriteAll(int fd, const uint8_t* data, size_t size, const fs::path& path) {
    if (!Files::WriteAll(fd, data, size)) {
        Fail("cannot write", path, errno);
    }
}

bool Exists(const fs::path& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        return true;
    }
    // Only ENOENT means absent. If another error on the marker counted as absent, Recover would
    // discard a committed set.
    if (errno != ENOENT) {
        Fail("cannot look at", path, errno);
    }
    return false;
}

void RemoveIfPresent(const fs::path& path) {
    // A file already gone is the wanted result, so an interrupted cleanup can be repeated.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail("cannot delete", path, errno);
    }
}

void RenameOver(const fs::path& from, const fs::path& to) {
    // rename replaces an existing target in one step, so a reader finds either the old file or the
    // new one.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Fail("cannot move into place", from, errno);
    }
}

// A rename or a new file is durable only once the folder itself is flushed.
void SyncFolder(const fs::path& folder) {
    FileDescriptor fd(Open(folder, O_RDONLY | O_DIRECTORY));
    if (fd.Get() < 0) {
        Fail("cannot open folder", folder, errno);
    }
    // Some file systems cannot flush a folder and answer EINVAL or ENOTSUP; that does not fail the
    // save.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        Fail("cannot flush folder", folder, errno);
    }
}

} // namespace

fs::path SaveFileSet::PathOf(SaveFile file) const {
    // The enum's value is the index, so its order must match kFileNames.
    return Path(kFileNames[static_cast<size_t>(file)]);
}

// Announces a step to the hook, if one is set. The hook may throw, which ends the operation at
// that point.
void SaveFileSet::Step(const std::string& name) const {
    if (stepHook) {
        stepHook(name);
    }
}

void SaveFileSet::Recover() {
    fs::path marker = Path(kCommitMarker);
    if (Exists(marker)) {
        for (const char* name : kFileNames) {
            fs::path aside = Path(std::string(name) + kNewSuffix);
            // A side file that is missing was already renamed. If the first rename was done before
            // the interruption, the loop skips that file and moves the other two.
            if (Exists(aside)) {
                Step(std::string("recover: rename ") + name);
                RenameOver(aside, Path(name));
            }
        }
        Step("recover: sync folder");
        // The renames must be durable before the marker goes. Otherwise a power loss could keep
        // the removal but lose a rename, and the next Recover would discard that side file and
        // leave a mixed set.
        SyncFolder(folder);
        Step("recover: remove marker");
        RemoveIfPresent(marker);
        SyncFolder(folder);
        return;
    }
    // Without a marker the side files may be incomplete, so they are dropped and the current files
    // stay.
    for (const char* name : kFileNames) {
        fs::path aside = Path(std::string(name) + kNewSuffix);
        if (Exists(aside)) {
            Step(std::string("recover: discard ") + name + kNewSuffix);
            RemoveIfPresent(aside);
        }
    }
}

void SaveFileSet::Write(const std::array<std::vector<uint8_t>, 3>& files, const std::atomic<bool>* stop) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        throw PersistenceError("cannot create folder " + folder.string() + ": " + ec.message());
    }
    // An earlier commit must be finished before its side files are overwritten, or its marker
    // would vouch for half-written ones.
    Recover();
    // Up to the marker's flush, giving up leaves the previous set as it was.
    auto Uncommitted = [&](const std::string& name) {
        // The hook runs before the stop flag is read, so a stop requested during the hook takes
        // effect at this same step.
        Step(name);
        if (stop != nullptr && stop->load()) {
            throw Stopped();
        }
    };
    try {
        for (size_t i = 0; i < files.size(); ++i) {
            std::string name = std::string(kFileNames[i]) + kNewSuffix;
            fs::path path = Path(name);
            Uncommitted("create " + name);
            FileDescriptor fd(Open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644));
            if (fd.Get() < 0) {
                Fail("cannot create", path, errno);
            }
            const std::vector<uint8_t>& bytes = files[i];
            // Writing in two parts gives a point to stop at in the middle of a file: 5 bytes go
            // out as 2, then 3.
            size_t half = bytes.size() / 2;
            WriteAll(fd.Get(), bytes.data(), half, path);
            Uncommitted("write " + name);
            WriteAll(fd.Get(), bytes.data() + half, bytes.size() - half, path);
            Uncommitted("sync " + name);
            // The contents must be on disk before the marker, or the marker could survive a power
            // loss that the data did not.
            if (::fsync(fd.Get()) != 0) {
                Fail("cannot flush", path, errno);
            }
            if (fd.Close() != 0) {
                Fail("cannot close", path, errno);
            }
        }
        Uncommitted("sync folder");
        // Makes the side files' names durable before a marker can refer to them.
        SyncFolder(folder);
        Uncommitted("create marker");
        {
            fs::path marker = Path(kCommitMarker);
            // The marker stays empty because only its presence counts, so flushing the folder is
            // enough for it.
            FileDescriptor fd(Open(marker, O_WRONLY | O_CREAT | O_TRUNC, 0644));
            if (fd.Get() < 0) {
                Fail("cannot create", marker, errno);
            }
            if (fd.Close() != 0) {
                Fail("cannot close", marker, errno);
            }
        }
        Uncommitted("sync folder with marker");
        // The commit point: once this flush succeeds, the new set counts as saved.
        SyncFolder(folder);
    } catch (...) {
        // Not committed: the previous set is intact. Drop what was put aside, as far as possible.
        for (const char* name : kFileNames) {
            ::unlink(Path(std::string(name) + kNewSuffix).c_str());
        }
        ::unlink(Path(kCommitMarker).c_str());
        // Passes on the original exception, so a caller can tell Stopped from a real failure.
        throw;
    }
    // Committed: from here an interruption is finished by the next Recover.
    for (const char* name : kFileNames) {
        // Uses Step alone: the stop flag is no longer read after the commit.
        Step(std::string("rename ") + name);
        RenameOver(Path(std::string(name) + kNewSuffix), Path(name));
    }
    Step("sync folder after renames");
    SyncFolder(folder);
    Step("remove marker");
    RemoveIfPresent(Path(kCommitMarker));
    SyncFolder(folder);
    Step("done");
}

// An empty result means the folder or the file does not exist; other failures throw.
std::optional<std::vector<uint8_t>> SaveFileSet::Read(SaveFile file) {
    if (!Exists(folder)) {
        return std::nullopt;
    }
    // Finishes or discards an interrupted write first, so the bytes come from a settled set.
    Recover();
    fs::path path = PathOf(file);
    FileDescriptor fd(Open(path, O_RDONLY));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail("cannot open", path, errno);
    }
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0) {
        Fail("cannot look at", path, errno);
    }
    // A folder can also be opened for reading, so the type is checked before its size is used.
    if (!S_ISREG(st.st_mode)) {
        throw PersistenceError(path.string() + " is not a file");
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<uintmax_t>(st.st_size) > kMaxFileBytes) {
        throw PersistenceError(path.string() + " holds " + std::to_string(st.st_size) +
                               " bytes, too many for a save");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        // read may return fewer bytes than asked for, so the loop continues from where it got to.
        ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot read", path, errno);
        }
        if (n == 0) {
            break; // shrank while being read
        }
        done += static_cast<size_t>(n);
    }
    // Cuts the buffer to what was read: if 100 bytes were expected and the file ended after 60, 60
    // are returned.
    bytes.resize(done);
    return bytes;
}

fs::path SaveFileSet::KeepAside() {
    Recover();
    std::string error;
    auto claimed = Files::ClaimNumbered(
        folder.string(), kAsideStem, "",
        [](const std::string& path, std::string& why) {
            // mkdir both tests and claims the name: it fails with EEXIST if the folder exists, so
            // two callers cannot get the same one.
            if (::mkdir(path.c_str(), 0755) == 0) {
                return Files::Claim::TAKEN;
            }
            if (errno == EEXIST) {
                return Files::Claim::IN_USE;
            }
            why = Files::Failure("cannot create", path, errno);
            return Files::Claim::FAILED;
        },
        error);
    if (!claimed) {
        throw PersistenceError(error);
    }
    fs::path aside = *claimed;
    for (const char* name : kFileNames) {
        fs::path from = Path(name);
        // Missing files are skipped, so an incomplete set can be kept too.
        if (Exists(from)) {
            RenameOver(from, aside / name);
        }
    }
    // The moves change both folders. The destination is flushed first, so the files' new names are
    // durable before their removal from the old folder is flushed.
    SyncFolder(aside);
    SyncFolder(folder);
    return aside;
}

// Does not run Recover, since finishing a set about to be deleted would serve nothing. Files
// already missing are passed over, so clearing can be repeated.
void SaveFileSet::Clear() {
    if (!Exists(folder)) {
        return;
    }
    // The marker first, so that nothing rolls forward a half-cleared set; then the level file, whose
    // absence alone already makes the set not restore.
    Step("clear: remove marker");
    RemoveIfPresent(Path(kCommitMarker));
    for (const char* name : kFileNames) {
        Step(std::string("clear: remove ") + name + kNewSuffix);
        RemoveIfPresent(Path(std::string(name) + kNewSuffix));
    }
    for (const char* name : kFileNames) {
        Step(std::string("clear: remove ") + name);
        RemoveIfPresent(Path(name));
    }
    SyncFolder(folder);
}

} // namespace sw
