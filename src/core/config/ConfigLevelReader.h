#pragma once

#include "core/GameMode.h"
#include "core/config/ConfigLevel.h"

#include <string>

namespace sw {

// Loads ConfigLevel from a folder holding "level.json" (the global values) and "modes/<MODE>.json"
// (one per GameMode name). Anything missing, misspelled or out of range throws ContentError with
// the file and the field.
class ConfigLevelReader {
public:
    static ConfigLevel Load(const std::string& configFolder);
    static std::string LevelFile(const std::string& configFolder);
    static std::string ModeFile(const std::string& configFolder, GameMode mode);
};

} // namespace sw
