#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace sw::test {

// A folder of the test's own under $TMPDIR (or /tmp), made new and empty and removed at the end.
// A name made from the process id alone is not enough: the system hands the same ids out again
// soon (a few tens of thousands of them), and a later test then finds what an earlier run left
// there, or two suites run at once share it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem) : path(Make(stem)) {}
    ~ScratchFolder() {
        if (!kept) {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::string String() const { return path.string(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }
    // Left in place at the end, to be looked at.
    void Keep() { kept = true; }

private:
    static std::filesystem::path Make(const std::string& stem) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/sagewood-" + stem + "-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder like " + pattern);
        }
        return pattern;
    }

    std::filesystem::path path;
    bool kept = false;
};

} // namespace sw::test
