/*
 * Holds a non-blocking exclusive flock on a file inside the data folder, through a descriptor that
 * the object owns. Acquire first gives up any lock already held, and the destructor releases the
 * last one.
 */
#include "platform/system/DataFolderLock.h"

#include "platform/base/Log.h"
#include "platform/system/Files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sw {

DataFolderLock::~DataFolderLock() {
    Release();
}

bool DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    Release();
#ifdef __EMSCRIPTEN__
    // The browser's page takes a lock per origin before the game starts.
    (void)folder;
    (void)error;
    return true;
#else
    std::string path = Files::Join(folder, kFileName);
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("No lock on the data folder (" + path + ": " + std::strerror(errno) + ")");
        return true;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Kept before close, which may overwrite errno.
        int why = errno;
        ::close(fd);
        fd = -1;
        // This is the one case that refuses the folder: another open descriptor holds the lock.
        // Other flock errors are logged and the game runs on without a lock.
        if (why == EWOULDBLOCK) {
            error = "another copy of Sagewood is using the data folder " + folder +
                    "; close it first, or give this one another folder";
            return false;
        }
        Log::Warning("No lock on the data folder (" + path + ": " + std::strerror(why) + ")");
    }
    return true;
#endif
}

void DataFolderLock::Release() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace sw
