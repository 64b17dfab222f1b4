/*
 * Wraps POSIX calls and std::filesystem into whole-file reads, atomic replacement and numbered
 * copies that never overwrite an earlier one. The low-level helpers retry when a signal interrupts
 * them and leave the reason for a failure in errno, so callers must read it before making another
 * call. MoveAside and WriteAside share ClaimNumbered, which walks the candidate names while a
 * callback tries to take each one. Writes are flushed to disk along with the folder that holds the
 * name.
 */
#include "platform/system/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {

namespace fs = std::filesystem;

namespace {

// A rename that never replaces what is at `to` (false with EEXIST then).
bool RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // These two errors mean that the file system or kernel lacks the no-replace flag, so the code
    // below takes over. Anything else, EEXIST included, is the final answer.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    // Without the kernel's help: one game per data folder makes the look-then-move safe enough.
    struct stat st;
    // lstat does not follow links, so even a dangling link at the target counts as taken.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

std::string Files::Failure(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// O_CLOEXEC keeps the descriptor from leaking into programs started with exec.
int Files::Open(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// write may take fewer bytes than asked: if 4096 of 10000 go out, the loop moves on and offers the
// remaining 5904. A size of zero succeeds without a call.
bool Files::WriteAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A zero return sets no errno, so one is supplied for the caller's message.
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

FileRead Files::Read(const std::string& path) {
    FileRead r;
    int fd = Open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        // A missing file is no failure: the result keeps its initial status and carries no error
        // text.
        if (errno == ENOENT) {
            return r;
        }
        r.status = FileRead::Status::FAILED;
        r.error = Failure("cannot open", path, errno);
        return r;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        r.status = FileRead::Status::FAILED;
        r.error = Failure("cannot look at", path, errno);
        ::close(fd);
        return r;
    }
    // Opening a folder read-only succeeds, so it has to be caught here to get a clear message.
    if (S_ISDIR(st.st_mode)) {
        r.status = FileRead::Status::FAILED;
        r.error = path + " is a folder, not a file";
        ::close(fd);
        return r;
    }
    // Sizes of special files read as 0: read until the end rather than trust the size.
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            r.status = FileRead::Status::FAILED;
            r.error = Failure("cannot read", path, errno);
            // Drops what was read so far, so a failed read never hands out part of a file.
            r.bytes.clear();
            ::close(fd);
            return r;
        }
        if (n == 0) {
            break;
        }
        r.bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    r.status = FileRead::Status::OK;
    return r;
}

// A missing file and a failed read look the same here; call Read to tell them apart.
std::optional<std::string> Files::ReadText(const std::string& path) {
    FileRead r = Read(path);
    if (r.status != FileRead::Status::OK) {
        return std::nullopt;
    }
    // The move is needed because a member of a local is not moved implicitly on return.
    return std::move(r.bytes);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::string& path) {
    auto text = ReadText(path);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(text->begin(), text->end());
}

// Writes a temporary file beside the target and renames it over the target, so a reader sees the
// old content or the new, never a mixture. The temporary must be in the same folder because rename
// cannot cross file systems.
bool Files::WriteAtomic(const std::string& path, const void* data, size_t size) {
    // A name of its own, so that two writers of one file never write into each other's temporary.
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size);
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.data(), path.c_str()) != 0) {
        ::unlink(temp.data());
        return false;
    }
    // The rename is a change to the folder, which needs its own flush to outlast a power cut.
    SyncFolder(FolderOf(path));
    return true;
}

// Deleting a file that is not there counts as success, since remove reports no error for it.
bool Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

bool Files::MakeDirs(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Judged by what exists afterwards, so a folder that was already there is a success.
    return fs::is_directory(path, ec);
}

// An absolute name replaces the folder: joining "a" and "/b" gives "/b".
std::string Files::Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return (fs::path(folder) / name).string();
}

// Best effort: errors are ignored. An empty name, which FolderOf gives for a bare file name, means
// the current folder.
void Files::SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string Files::FolderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

// The first copy has no number: "save" and ".json" give "save.json" for 1 and "save-3.json" for 3.
std::string Files::NumberedName(const std::string& stem, const std::string& ext, int n) {
    return stem + (n <= 1 ? std::string() : "-" + std::to_string(n)) + ext;
}

// The callback tests and takes a name in one step and says whether to stop or try the next number.
// On TAKEN the name used is returned; on FAILED the callback has already filled in the error.
std::optional<std::string> Files::ClaimNumbered(const std::string& folder, const std::string& stem,
                                                const std::string& ext, const ClaimName& claim,
                                                std::string& error) {
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        std::string to = Join(folder, NumberedName(stem, ext, n));
        switch (claim(to, error)) {
        case Claim::TAKEN:
            SyncFolder(folder);
            return to;
        case Claim::FAILED:
            return std::nullopt;
        case Claim::IN_USE:
            break;
        }
    }
    error = "already " + std::to_string(kMaxAsideCopies) + " copies of " + stem + ext + " in " + folder;
    return std::nullopt;
}

std::optional<std::string> Files::MoveAside(const std::string& path, const std::string& folder,
                                            const std::string& stem, const std::string& ext,
                                            std::string& error) {
    return ClaimNumbered(
        folder, stem, ext,
        [&path](const std::string& to, std::string& why) {
            if (RenameNoReplace(path, to)) {
                return Claim::TAKEN;
            }
            // Relies on RenameNoReplace leaving its own errno untouched on return.
            if (errno == EEXIST) {
                return Claim::IN_USE;
            }
            why = Failure("cannot move aside", path, errno);
            return Claim::FAILED;
        },
        error);
}

std::optional<std::string> Files::WriteAside(const std::string& bytes, const std::string& folder,
                                             const std::string& stem, const std::string& ext,
                                             std::string& error) {
    return ClaimNumbered(
        folder, stem, ext,
        [&bytes](const std::string& to, std::string& why) {
            // O_EXCL makes creation fail when the name exists, so an earlier copy is never opened
            // or truncated.
            int fd = Open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) {
                if (errno == EEXIST) {
                    return Claim::IN_USE;
                }
                why = Failure("cannot create", to, errno);
                return Claim::FAILED;
            }
            bool ok = WriteAll(fd, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) &&
                      ::fsync(fd) == 0;
            // Saved at once, because close and unlink may change errno.
            int writeError = errno;
            ok = (::close(fd) == 0) && ok;
            if (!ok) {
                // A half copy would pass for the kept one: remove it.
                ::unlink(to.c_str());
                why = Failure("cannot write", to, writeError != 0 ? writeError : errno);
                return Claim::FAILED;
            }
            return Claim::TAKEN;
        },
        error);
}

} // namespace sw
