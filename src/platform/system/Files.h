#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// Small file helpers. Writes that replace a file go through a temporary file, a flush to disk and
// a rename, so a crash leaves either the old or the new content.
class Files {
public:
    static bool Exists(const std::string& path);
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
    static std::string FolderOf(const std::string& path);
};

} // namespace sw
