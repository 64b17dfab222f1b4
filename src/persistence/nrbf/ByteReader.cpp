/*
 * Decodes numbers and strings from a byte buffer. Every read goes through Take, which checks the
 * remaining size and is the one place that moves the offset, so a failed check leaves the cursor
 * where it was and Fail reports that position.
 */
#include "persistence/nrbf/ByteReader.h"

#include "persistence/PersistenceError.h"

namespace sw::nrbf {

uint8_t ByteReader::U8() {
    return *Take(1);
}

int32_t ByteReader::I32() {
    return static_cast<int32_t>(static_cast<uint32_t>(Bits(4)));
}

uint64_t ByteReader::Bits(size_t n) {
    const uint8_t* p = Take(n);
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        // The lowest byte comes first: 01 02 gives 0x0201. The byte is widened before the shift,
        // which would otherwise overflow an int.
        v |= static_cast<uint64_t>(p[i]) << (8 * i);
    }
    return v;
}

const uint8_t* ByteReader::Take(size_t n) {
    // Comparing with what remains avoids offset + n, which could wrap around for a huge n.
    if (n > Remaining()) {
        Fail("needs " + std::to_string(n) + " bytes, " + std::to_string(Remaining()) + " remain");
    }
    // The pointer leads into the caller's buffer and is valid only as long as that is.
    const uint8_t* p = data + offset;
    offset += n;
    return p;
}

std::string ByteReader::LengthPrefixedString() {
    uint64_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) {
            Fail("string length longer than five bytes");
        }
        uint8_t b = U8();
        // Seven bits per byte, lowest first, with the high bit meaning that more follow: AC 02 is
        // 44 + 2 * 128 = 300.
        length |= static_cast<uint64_t>(b & 0x7f) << (7 * i);
        if ((b & 0x80) == 0) {
            break;
        }
    }
    // Five bytes carry 35 bits, so a length can still exceed the int32_t maximum.
    if (length > 0x7fffffffu) {
        Fail("string length " + std::to_string(length) + " out of range");
    }
    if (length > Remaining()) {
        Fail("string of " + std::to_string(length) + " bytes, " + std::to_string(Remaining()) + " remain");
    }
    const uint8_t* p = Take(static_cast<size_t>(length));
    if (!IsValidUtf8(p, static_cast<size_t>(length))) {
        Fail("string is not valid UTF-8");
    }
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
}

void ByteReader::Fail(const std::string& what) const {
    throw PersistenceError("save file damaged at byte " + std::to_string(offset) + ": " + what);
}

bool IsValidUtf8(const uint8_t* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        uint8_t c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t extra;
        uint32_t cp;
        uint32_t min;
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            cp = c & 0x1f;
            min = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            cp = c & 0x0f;
            min = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            cp = c & 0x07;
            min = 0x10000;
        } else {
            return false;
        }
        if (extra > n - i - 1) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            uint8_t cc = s[i + k];
            if ((cc & 0xc0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3f);
        }
        // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
        // must reach.
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace sw::nrbf
