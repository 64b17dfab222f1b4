/*
 * Splits timed scripts into numbered lines of words and loads script files whole, reporting
 * failure as text.
 */
#include "platform/input/ScriptLines.h"

#include "platform/system/Files.h"

#include <sstream>

namespace sw {

std::vector<ScriptLine> ReadScriptLines(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are dropped, so numbers in messages match the
        // file.
        ++number;
        // The cut comes before the split, so a '#' inside a word also ends the line there.
        if (auto hash = raw.find('#'); hash != std::string::npos) {
            raw.erase(hash);
        }
        std::istringstream words(raw);
        ScriptLine line{number, {}};
        for (std::string s; words >> s;) {
            line.words.push_back(s);
        }
        if (!line.words.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

bool ReadScriptFile(const std::string& path, const std::string& what, std::string& bytes,
                    std::string& error) {
    FileRead file = Files::Read(path);
    if (file.status != FileRead::Status::OK) {
        error = file.status == FileRead::Status::MISSING
                    ? "cannot read the " + what + " " + path + ": no such file"
                    : "cannot read the " + what + ": " + file.error;
        // `bytes` is left as it was on failure.
        return false;
    }
    bytes = std::move(file.bytes);
    return true;
}

} // namespace sw
