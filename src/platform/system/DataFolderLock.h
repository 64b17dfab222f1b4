#pragma once

#include <string>

namespace sw {

// One data folder, one game: an advisory lock on a file in the folder, held while this object lives.
// A second copy of the game or of the runner on the same folder is refused instead of mixing its
// saves with the first one's. The lock goes with the process, so a crash never leaves it behind.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "sagewood.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False, with `error` saying so, when another process holds the folder. A folder where no lock
    // file can be made (read-only) is not refused: nothing can be written there anyway.
    bool Acquire(const std::string& folder, std::string& error);
    void Release();

private:
    int fd = -1;
};

} // namespace sw
