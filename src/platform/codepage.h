#pragma once
// The system's text files are single-byte Windows-1252. Inside the program every
// text is UTF-8; these two functions convert at the file boundary and nowhere else.
#include <string>
#include <string_view>

namespace platform {

// The name of the code page of the system's files, as an HTML page declares it.
inline constexpr const char* kCodePageName = "windows-1252";

// UTF-8 to Windows-1252. A character that Windows-1252 cannot hold becomes "?",
// and so does every malformed UTF-8 sequence (one "?" per maximal bad run).
std::string toCp1252(std::string_view utf8);

// Windows-1252 to UTF-8. Every byte maps to one character; the five bytes that
// the code page leaves unassigned (0x81 0x8D 0x8F 0x90 0x9D) map to the control
// characters of the same number, so bytes -> UTF-8 -> bytes is lossless.
std::string fromCp1252(std::string_view bytes);

// The first character of a UTF-8 text that Windows-1252 cannot hold, as the
// text spells it (a malformed sequence as its bytes); empty when every one fits.
std::string firstUnencodable(std::string_view utf8);

// True when every byte is ASCII: such a text is the same in both.
bool isAscii(std::string_view text);

// Appends the character `c` (a code point up to U+10FFFF) as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// Decodes one UTF-8 character at text[pos]. Returns the code point and sets `len`
// to the bytes it took; a malformed sequence gives -1 with `len` the length of the
// maximal malformed run (at least 1).
long decodeUtf8(std::string_view text, size_t pos, size_t& len);

}  // namespace platform
