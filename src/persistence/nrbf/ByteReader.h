#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sw::nrbf {

// A cursor over untrusted bytes: every read is checked against what remains, and a failure names the
// offset where it happened.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data(data), size(size) {}

    size_t Offset() const { return offset; }
    size_t Remaining() const { return size - offset; }
    bool AtEnd() const { return offset == size; }

    uint8_t U8();
    int32_t I32();
    // Little-endian value of n (1 to 8) bytes.
    uint64_t Bits(size_t n);
    // Points at the next n bytes and moves past them.
    const uint8_t* Take(size_t n);
    // The format's string: a 7-bit encoded length (at most five bytes) followed by that many bytes of
    // UTF-8, which must be well formed.
    std::string LengthPrefixedString();

    [[noreturn]] void Fail(const std::string& what) const;

private:
    const uint8_t* data;
    size_t size;
    size_t offset = 0;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(const uint8_t* text, size_t size);

} // namespace sw::nrbf
