#pragma once

#include <stdexcept>
#include <string>

namespace sw {

// Every failure of the save files and the settings record: a damaged or hostile file, a value out of
// range, a write that did not reach the disk. The persistence callers catch it, log it and go on with
// the neutral result (a fresh level, default settings).
class PersistenceError : public std::runtime_error {
public:
    explicit PersistenceError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace sw
