#pragma once

#include <cstdint>
#include <string>

namespace sw {

// Upper case for the labels shown in capitals, in every script the game is written in: accented
// Latin letters keep their accents (é → É, ñ → Ñ, œ → Œ), Greek and Cyrillic have their capitals
// (ж → Ж, ё → Ё), ß becomes "SS"; scripts without case (Chinese, Japanese, Korean) stay as they
// are, and so do bytes that are not UTF-8.
class TextCase {
public:
    static std::string Upper(const std::string& utf8);
    // The capital of one code point, or the code point itself; 0 for ß and the ligatures, which
    // become two letters (see Upper).
    static uint32_t UpperOf(uint32_t cp);
};

} // namespace sw
