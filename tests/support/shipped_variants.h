#pragma once
// The ways the organisation's files reach a member: one text written by the
// editors at hand, each with its encoding and line ends. Tests write a file in
// every variant and expect the program to read the same text from each.
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

namespace vlmtest {

struct ShippedVariant {
    const char* name;
    // The bytes of a file holding `text` (UTF-8, lines ended by "\n").
    std::string (*bytes)(std::string_view text);
};

namespace shipped_detail {

inline std::string withEnds(std::string_view text, std::string_view end) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += end;
        else out += c;
    }
    return out;
}

inline std::string utf16(std::string_view utf8, bool little) {
    std::string out = little ? std::string("\xFF\xFE", 2) : std::string("\xFE\xFF", 2);
    auto unit = [&](unsigned u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        if (little) {
            out += lo;
            out += hi;
        } else {
            out += hi;
            out += lo;
        }
    };
    for (size_t pos = 0; pos < utf8.size();) {
        size_t len = 0;
        const long cp = platform::decodeUtf8(utf8, pos, len);
        pos += len;
        if (cp < 0) continue;
        if (cp >= 0x10000) {
            const unsigned v = static_cast<unsigned>(cp) - 0x10000;
            unit(0xD800 + (v >> 10));
            unit(0xDC00 + (v & 0x3FF));
        } else {
            unit(static_cast<unsigned>(cp));
        }
    }
    return out;
}

}  // namespace shipped_detail

// Windows-1252 with CR LF (as the program's own files), Windows-1252 with LF
// alone and with CR alone, UTF-8 with and without its byte-order mark, UTF-16
// little-endian and big-endian with their marks (an editor's "Unicode").
inline const std::vector<ShippedVariant>& shippedVariants() {
    using namespace shipped_detail;
    static const std::vector<ShippedVariant> variants{
        {"Windows-1252, CR LF", [](std::string_view t) { return platform::toCp1252(withEnds(t, "\r\n")); }},
        {"Windows-1252, LF", [](std::string_view t) { return platform::toCp1252(withEnds(t, "\n")); }},
        {"Windows-1252, CR", [](std::string_view t) { return platform::toCp1252(withEnds(t, "\r")); }},
        {"UTF-8", [](std::string_view t) { return withEnds(t, "\r\n"); }},
        {"UTF-8 with its mark", [](std::string_view t) { return "\xEF\xBB\xBF" + withEnds(t, "\r\n"); }},
        {"UTF-16", [](std::string_view t) { return utf16(withEnds(t, "\r\n"), true); }},
        {"UTF-16 big-endian", [](std::string_view t) { return utf16(withEnds(t, "\r\n"), false); }},
    };
    return variants;
}

}  // namespace vlmtest
