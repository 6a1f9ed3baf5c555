#pragma once
// Small text helpers shared by the form services: cutting at a delimiter,
// comparing without regard to case, counting characters, and the field
// encoding of the delimited files that the system writes and reads back.
// Where the copies break a line: core/line_units.h (units and joints) and
// core/cut_word.h (a word wider than its line).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The text cut at every occurrence of `delimiter`; every part is kept, empty
// ones too. An empty text gives no parts; an empty delimiter gives the text whole.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

// Upper case of ASCII and of the Latin letters of the system's code page.
std::string upperCase(std::string_view text);
bool equalsNoCase(std::string_view a, std::string_view b);
bool containsNoCase(std::string_view text, std::string_view part);

// The text without the spaces at its end (spaces only, not tabs).
std::string_view trimRightSpaces(std::string_view text);
// The text without the spaces at both ends.
std::string_view trimSpaces(std::string_view text);

// Number of characters of a UTF-8 text.
size_t charCount(std::string_view text);
// Byte offset of character `n` (the size of the text when it has fewer).
size_t charOffset(std::string_view text, size_t n);

// Words as the copies break them into lines. A blank is a space or a tab.
bool isBlank(char c);
// Whether a UTF-8 text holds a letter: an ASCII letter or a Latin letter of the
// code page.
bool hasLetter(std::string_view text);
// A whole number written in decimal digits, with an optional sign and spaces
// around it; false for anything else.
bool parseWhole(std::string_view text, int& out);

// A field of a delimited file: "%", the delimiter, '"', CR and LF are written
// as "%" and two hex digits ("%25", "%3D", "%24", "%22", "%0D", "%0A"); a value
// without them is written unchanged.
std::string encodeField(std::string_view value, char delimiter);
// The reverse: every "%" followed by two hex digits of an ASCII character
// becomes that character; any other "%" stays as it is.
std::string decodeField(std::string_view field);

// A folder's name as filepath.txt keeps it, so that the folder read back is the
// folder chosen: "%", the control characters, and every byte of a character
// the code page cannot hold (or of bytes that are no UTF-8) are written as "%"
// and two hex digits; a name without them is written unchanged.
std::string encodeFolderName(std::string_view folder);
// The reverse: "%" and two hex digits of a byte that the encoding writes ("%25",
// a control character, 0x80 and above) become that byte; any other "%" stays.
std::string decodeFolderName(std::string_view line);

}  // namespace core
