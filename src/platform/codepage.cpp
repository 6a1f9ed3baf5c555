/*
 * Converts text between UTF-8 and Windows-1252. Both directions copy the leading ASCII as it is
 * and return early if that is the whole text; the rest goes character by character through one
 * table for the bytes 0x80 to 0x9F. What cannot be converted to Windows-1252 becomes '?', and a
 * separate search returns the first such piece.
 */
#include "platform/codepage.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Characters of the bytes 0x80 to 0x9F; the unassigned ones keep their own number.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Gives -1 for a character without a byte. U+0081 finds itself in the table, but U+0080 does not,
// as byte 0x80 is the euro sign.
int toByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    return -1;
}

// The length of the run of ASCII at the start of the text: the same in both.
// Eight bytes are looked at a time while there are as many.
size_t asciiPrefix(std::string_view text) {
    size_t n = 0;
    for (; n + 8 <= text.size(); n += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + n, 8);
        // A set top bit marks a byte that is not ASCII. The byte loop below then finds which of
        // the eight it is, and also covers a tail shorter than eight.
        if (word & 0x8080808080808080u) break;
    }
    while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80) ++n;
    return n;
}

}  // namespace

bool isAscii(std::string_view text) { return asciiPrefix(text) == text.size(); }

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Returns the code point at `pos`, which must lie inside the text, or -1 if the bytes are
// malformed. `len` is at least 1 either way, so callers always move on. After a failure it covers
// just the bytes that fitted: E2 82 41 gives -1 with length 2, and 41 is then read as "A".
long decodeUtf8(std::string_view text, size_t pos, size_t& len) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = at(pos);
    len = 1;
    if (b0 < 0x80) return b0;

    int need;              // continuation bytes
    unsigned char lo = 0x80, hi = 0xBF;  // range of the first continuation byte
    long cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2, cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;         // no overlong forms
        if (b0 == 0xED) hi = 0x9F;         // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3, cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;         // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int k = 1; k <= need; ++k) {
        if (pos + k >= text.size()) return -1;
        const unsigned char b = at(pos + k);
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return -1;
        cp = (cp << 6) | (b & 0x3F);
        len = k + 1;
    }
    return cp;
}

std::string toCp1252(std::string_view utf8) {
    const size_t ascii = asciiPrefix(utf8);
    if (ascii == utf8.size()) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    out.assign(utf8.substr(0, ascii));
    for (size_t pos = ascii; pos < utf8.size();) {
        size_t len;
        const long cp = decodeUtf8(utf8, pos, len);
        const int b = cp < 0 ? -1 : toByte(static_cast<char32_t>(cp));
        // A malformed sequence gives a single '?' for all the bytes in `len`.
        out += b < 0 ? '?' : static_cast<char>(b);
        pos += len;
    }
    return out;
}

std::string firstUnencodable(std::string_view utf8) {
    for (size_t pos = asciiPrefix(utf8); pos < utf8.size();) {
        size_t len;
        const long cp = decodeUtf8(utf8, pos, len);
        // Malformed bytes count as unencodable too. An empty result means that the whole text can
        // be converted.
        if (cp < 0 || toByte(static_cast<char32_t>(cp)) < 0) return std::string(utf8.substr(pos, len));
        pos += len;
    }
    return {};
}

std::string fromCp1252(std::string_view bytes) {
    const size_t ascii = asciiPrefix(bytes);
    if (ascii == bytes.size()) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    out.assign(bytes.substr(0, ascii));
    for (const char ch : bytes.substr(ascii)) {
        const auto b = static_cast<unsigned char>(ch);
        // Outside 0x80 to 0x9F a byte equals its code point: 0xE9 is U+00E9 and becomes C3 A9.
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);
    }
    return out;
}

}  // namespace platform
