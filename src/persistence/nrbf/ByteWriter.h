/*
 * Builds up a byte buffer in the layout that ByteReader decodes, lowest byte first, each call
 * appending at the end.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sw::nrbf {

// Appends the format's little-endian values to a byte buffer.
class ByteWriter {
public:
    void U8(uint8_t v) { bytes.push_back(v); }
    void I32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
    void Bits(uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    }
    // The source must not lie in this writer's own buffer, which may be reallocated by the insert.
    void Raw(const uint8_t* p, size_t n) { bytes.insert(bytes.end(), p, p + n); }
    // 7-bit encoded length, then the UTF-8 bytes.
    void LengthPrefixedString(const std::string& s) {
        auto length = static_cast<uint32_t>(s.size());
        // A length of 300 is written as AC 02. The cast keeps the low eight bits, and the high bit
        // says that more follow.
        while (length >= 0x80) {
            U8(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<uint8_t>(length));
        Raw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    }

    std::vector<uint8_t>& Bytes() { return bytes; }

private:
    std::vector<uint8_t> bytes;
};

} // namespace sw::nrbf
