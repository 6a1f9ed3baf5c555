/*
 * Cuts, compares, measures and parses UTF-8 text held as bytes, and escapes field values and
 * folder names so that they can be written to a file and read back. Comparing without regard to
 * case rests on upperCase(), with a shortcut for plain ASCII in equalsNoCase(). Counting and
 * offsets rely on continuation bytes having 10 as their top two bits. Both decoders share one
 * scanner and differ just in the test for the byte values they take, so a change to what an
 * encoder escapes needs a matching change in its decoder's test.
 */
#include "core/text.h"

#include "platform/codepage.h"

namespace core {

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    // An empty delimiter is found at `from` without moving it on, so the loop below would never
    // end.
    if (delimiter.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(delimiter, from);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        // Matches do not overlap: "aaa" cut at "aa" gives "" and "a". After a delimiter at the
        // very end, `from` equals the size and the next turn adds the last, empty part.
        from = at + delimiter.size();
    }
}

namespace {

char32_t upperOf(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // Small letters here lie 32 above their capitals: 0xE9 becomes 0xC9. 0xF7 is the division
    // sign, which would turn into the multiplication sign 0xD7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
        case 0xFF: return 0x178;
        case 0x153: return 0x152;
        case 0x161: return 0x160;
        case 0x17E: return 0x17D;
        default: return c;
    }
}

}  // namespace

std::string upperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            out += static_cast<char>(b0 >= 'a' && b0 <= 'z' ? b0 - 32 : b0);
            ++i;
            continue;
        }
        // Two-byte sequences hold every letter that changes; others are copied.
        if ((b0 & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            // Five bits of the lead byte, then six of the next: C3 A9 gives (3 << 6) | 0x29 =
            // 0xE9, which is written back as C3 89.
            const char32_t cp = ((b0 & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            platform::appendUtf8(out, upperOf(cp));
            i += 2;
            continue;
        }
        out += static_cast<char>(b0);
        ++i;
    }
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        bool ascii = true;
        for (size_t i = 0; i < a.size(); ++i) {
            auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x >= 0x80 || y >= 0x80) {
                ascii = false;
                break;
            }
            if (x >= 'a' && x <= 'z') x -= 32;
            if (y >= 'a' && y <= 'z') y -= 32;
            // Every byte up to here was ASCII, so a difference settles the answer without building
            // the two upper-case copies.
            if (x != y) return false;
        }
        if (ascii) return true;
    }
    return upperCase(a) == upperCase(b);
}

bool containsNoCase(std::string_view text, std::string_view part) {
    // An empty part is found in every text, even an empty one.
    return upperCase(text).find(upperCase(part)) != std::string::npos;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimRightSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return trimRightSpaces(text);
}

size_t charCount(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

size_t charOffset(std::string_view text, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Tested before the character is counted, so `n` starts at zero: in the bytes C3 A9 31, n
        // = 1 gives offset 2.
        if (seen == n) return i;
        ++seen;
    }
    return text.size();
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool hasLetter(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
        if (i + 1 == text.size()) break;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        // U+00C0 to U+00FF but the multiplication and division signs; the
        // letters of the code page from Latin Extended: Œ œ Š š Ÿ Ž ž ƒ.
        if (c == 0xC3 && next >= 0x80 && next <= 0xBF && next != 0x97 && next != 0xB7) return true;
        if (c == 0xC5 && (next == 0x92 || next == 0x93 || next == 0xA0 || next == 0xA1 || next == 0xB8 ||
                          next == 0xBD || next == 0xBE))
            return true;
        if (c == 0xC6 && next == 0x92) return true;
    }
    return false;
}

bool parseWhole(std::string_view text, int& out) {
    text = trimSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Ten digits hold any int and keep `v` at 9999999999 or less, so the sum below cannot
    // overflow.
    if (text.empty() || text.size() > 10) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // The sign goes on before the range check, so -2147483648 is taken and 2147483648 is not.
    if (negative) v = -v;
    if (v < -2147483648LL || v > 2147483647LL) return false;
    out = static_cast<int>(v);
    return true;
}

namespace {

void appendEscaped(std::string& out, char c) {
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
    out += hex[static_cast<unsigned char>(c) & 0xF];
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte of "%" and two hex digits at text[i], or -1 when there is none.
int escapedByte(std::string_view text, size_t i) {
    if (text[i] != '%' || i + 2 >= text.size()) return -1;
    const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// The text with each "%" and two hex digits of a byte that `decodes` takes
// replaced by that byte.
template <class Decodes>
std::string decoded(std::string_view text, Decodes decodes) {
    if (text.find('%') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const int b = escapedByte(text, i);
        if (b >= 0 && decodes(b)) {
            out += static_cast<char>(b);
            // With the loop's own step this passes the whole escape, and the new byte is not
            // scanned again: "%2541" gives "%41", not "A".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// For decodeField() to restore the value, the delimiter must be ASCII and no hex digit, since
// digits appear in the escapes themselves.
std::string encodeField(std::string_view value, char delimiter) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '%' || c == delimiter || c == '"' || c == '\r' || c == '\n') appendEscaped(out, c);
        else out += c;
    }
    return out;
}

std::string encodeFolderName(std::string_view folder) {
    std::string out;
    out.reserve(folder.size());
    for (size_t pos = 0; pos < folder.size();) {
        size_t len;
        // `len` must come back as at least 1, or the loop would stand still.
        platform::decodeUtf8(folder, pos, len);
        const std::string_view ch = folder.substr(pos, len);
        const auto first = static_cast<unsigned char>(ch[0]);
        if (first == '%' || first < 0x20 || first == 0x7F || !platform::firstUnencodable(ch).empty())
            for (char c : ch) appendEscaped(out, c);
        else
            out += ch;
        pos += len;
    }
    return out;
}

std::string decodeFolderName(std::string_view line) {
    // Printable ASCII other than "%" is never escaped in a folder name, so "%41" stays as typed;
    // "%00" stays too, which keeps a zero byte out of the name.
    return decoded(line, [](int b) { return b == '%' || (b > 0 && b < 0x20) || b >= 0x7F; });
}

std::string decodeField(std::string_view field) {
    // "%E9" stays as text, since that byte alone would not be valid UTF-8.
    return decoded(field, [](int b) { return b < 0x80; });
}

}  // namespace core
