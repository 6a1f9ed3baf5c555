#pragma once
// The characters the break rules of the copies read in a UTF-8 text: digits,
// letters of the code page and its dashes, each character by its length.
#include <cstddef>
#include <string_view>

#include "core/text.h"

namespace core {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length in bytes of the character that starts at `at`.
inline size_t charAt(std::string_view text, size_t at) { return charOffset(text.substr(at), 1); }

inline bool letterAt(std::string_view text, size_t at) {
    return at < text.size() && hasLetter(text.substr(at, charAt(text, at)));
}

// The length of the dash that starts at `at`: a hyphen-minus, an en dash or an
// em dash, the dashes of the code page; 0 for none.
inline size_t dashAt(std::string_view text, size_t at) {
    if (text[at] == '-') return 1;
    const std::string_view three = text.substr(at, 3);
    return three == "\xE2\x80\x93" || three == "\xE2\x80\x94" ? 3 : 0;
}

inline bool hasLetterOrDigit(std::string_view piece) {
    for (size_t i = 0; i < piece.size(); i += charAt(piece, i))
        if (isDigit(piece[i]) || letterAt(piece, i)) return true;
    return false;
}

}  // namespace core
