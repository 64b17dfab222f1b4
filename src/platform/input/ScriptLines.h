#pragma once

#include <istream>
#include <string>
#include <vector>

namespace sw {

// One line of a timed script ("at SECONDS WHAT ARGS..."): its words and its number in the file.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
};

// The lines of a script that hold words, with '#' comments dropped.
std::vector<ScriptLine> ReadScriptLines(std::istream& in);

// Reads a script file whole into `bytes`; false with `error` saying why, naming the script as
// `what` ("input script"). A folder or an unreadable file is not taken for an empty script.
bool ReadScriptFile(const std::string& path, const std::string& what, std::string& bytes, std::string& error);

} // namespace sw
