/*
 * Raises UTF-8 text to capitals without using the system's locale. Upper walks the string: Decode
 * takes one code point, UpperOf maps it by ranges and single cases, and Append writes the result
 * back as UTF-8. Letters whose capital is two or more letters are written out by Upper itself,
 * since UpperOf can return only one code point.
 */
#include "text/TextCase.h"

namespace sw {

namespace {

bool In(uint32_t cp, uint32_t lo, uint32_t hi) {
    return cp >= lo && cp <= hi;
}

// Blocks where capitals and small letters alternate, capital first at an even code point (or odd).
uint32_t Paired(uint32_t cp, bool capitalEven) {
    // With capitals at even code points, 0x101 becomes 0x100 and 0x100 stays; with capitals at odd
    // ones, 0x13A becomes 0x139.
    bool even = cp % 2 == 0;
    return even == capitalEven ? cp : cp - 1;
}

// The reverse of Decode: the thresholds choose the shortest form, one to four bytes. For 0xC9 (É)
// that is 0xC3 0x89.
void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point at `pos` and its length in bytes; length 0 for a byte that starts no valid
// sequence (overlong forms and surrogates included).
uint32_t Decode(const std::string& s, size_t pos, size_t& length) {
    auto b = [&](size_t i) {
        return static_cast<uint8_t>(s[i]);
    };
    uint8_t b0 = b(pos);
    length = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    }
    size_t n = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    // Refuses a stray continuation byte and a sequence cut off by the end of the string, so the
    // loop below reads only bytes that exist.
    if (n == 0 || pos + n > s.size()) {
        return 0;
    }
    // Keeps the payload bits of the lead byte: five for n = 2, four for 3, three for 4. For é,
    // 0xC3 0xA9, that leaves 3, and the loop makes it (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = b0 & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((b(pos + i) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b(pos + i) & 0x3F);
    }
    // The smallest code point that needs n bytes, by n. Thus 0xC0 0xAF, which would give 0x2F, is
    // refused as overlong.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || In(cp, 0xD800, 0xDFFF)) {
        return 0;
    }
    length = n;
    return cp;
}

} // namespace

uint32_t TextCase::UpperOf(uint32_t cp) {
    if (In(cp, 'a', 'z')) {
        return cp - 0x20;
    }
    if (cp < 0xB5) {
        return cp;
    }
    if (cp == 0xB5) { // micro sign
        return 0x39C;
    }
    // 0xF7 is the division sign; subtracting 0x20 would turn it into the multiplication sign.
    if (In(cp, 0xE0, 0xFE) && cp != 0xF7) {
        return cp - 0x20;
    }
    if (cp == 0xDF) {
        return 0;
    }
    if (cp == 0xFF) {
        return 0x178;
    }
    // Latin Extended-A.
    if (cp == 0x131) { // dotless i
        return 'I';
    }
    if (cp == 0x17F) { // long s
        return 'S';
    }
    if (In(cp, 0x100, 0x137) || In(cp, 0x14A, 0x177)) {
        return Paired(cp, true);
    }
    if (In(cp, 0x139, 0x148) || In(cp, 0x179, 0x17E)) {
        return Paired(cp, false);
    }
    // Greek.
    if (In(cp, 0x3B1, 0x3C1) || In(cp, 0x3C3, 0x3CB)) {
        return cp - 0x20;
    }
    // The accented vowels do not lie 0x20 above their capitals, and the final sigma shares its
    // capital with the ordinary one.
    switch (cp) {
    case 0x3C2: // final sigma
        return 0x3A3;
    case 0x3AC:
        return 0x386;
    case 0x3AD:
    case 0x3AE:
    case 0x3AF:
        return cp - 0x25;
    case 0x3CC:
        return 0x38C;
    case 0x3CD:
    case 0x3CE:
        return cp - 0x3F;
    default:
        break;
    }
    // Cyrillic.
    if (In(cp, 0x430, 0x44F)) {
        return cp - 0x20;
    }
    if (In(cp, 0x450, 0x45F)) {
        return cp - 0x50;
    }
    if (In(cp, 0x460, 0x481) || In(cp, 0x48A, 0x4BF) || In(cp, 0x4D0, 0x52F)) {
        return Paired(cp, true);
    }
    if (In(cp, 0x4C1, 0x4CE)) {
        return Paired(cp, false);
    }
    if (cp == 0x4CF) {
        return 0x4C0;
    }
    // Latin Extended Additional (Vietnamese and others).
    if (In(cp, 0x1E00, 0x1E95) || In(cp, 0x1EA0, 0x1EFF)) {
        return Paired(cp, true);
    }
    // The Latin ligatures; this range must match kLigatures in Upper.
    if (In(cp, 0xFB00, 0xFB06)) {
        return 0;
    }
    // Full-width Latin, found inside Chinese and Japanese text.
    if (In(cp, 0xFF41, 0xFF5A)) {
        return cp - 0x20;
    }
    return cp;
}

std::string TextCase::Upper(const std::string& utf8) {
    // In code point order from 0xFB00, so 0xFB03 takes index 3, "FFI". The last two, long s with t
    // and s with t, have the same capitals.
    static const char* const kLigatures[] = {"FF", "FI", "FL", "FFI", "FFL", "ST", "ST"};
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        size_t length = 0;
        uint32_t cp = Decode(utf8, pos, length);
        if (length == 0) {
            // Only one byte is passed over, so decoding resumes at the very next one and valid
            // letters after a damaged sequence are still raised.
            out += utf8[pos++]; // not UTF-8: kept as it is
            continue;
        }
        pos += length;
        uint32_t upper = UpperOf(cp);
        if (upper != 0) {
            Append(out, upper);
        } else if (cp == 0xDF) {
            out += "SS";
        } else {
            out += kLigatures[cp - 0xFB00];
        }
    }
    return out;
}

} // namespace sw
