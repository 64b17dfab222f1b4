/*
 * Builds a sound file in memory as a string of bytes, with each header number written low byte
 * first whatever the machine.
 */
#pragma once

#include <cstdint>
#include <string>

namespace sw::test {

// A RIFF/WAVE file of `seconds` of 16-bit stereo silence.
inline std::string Wav(float seconds, int rate = 22050) {
    auto le32 = [](uint32_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    };
    auto le16 = [](uint16_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    };
    // Whole frames are counted before the multiplication by 4, so the data cannot end inside a
    // frame: 0.5 s at 22050 gives 11025 frames, 44100 bytes.
    auto bytes = static_cast<uint32_t>(seconds * static_cast<float>(rate)) * 4;
    std::string fmt = le16(1) + le16(2) + le32(static_cast<uint32_t>(rate)) +
                      le32(static_cast<uint32_t>(rate) * 4) + le16(4) + le16(16);
    std::string body = "WAVE" + std::string("fmt ") + le32(16) + fmt + "LIST" + le32(4) + "INFO" + "data" +
                       le32(bytes) + std::string(bytes, '\0');
    return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

} // namespace sw::test
