#pragma once
// Small text helpers shared by the form services: cutting at a delimiter,
// comparing without regard to case, counting characters, and the field
// encoding of the delimited files that the system writes and reads back.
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
// Whether a piece of a line is a figure: it holds no letter (digits, signs and
// marks: a date, a telephone number, a year range), or no more letters than
// digits (a price, "Rs.5.50", "FY2026-27").
// A figure is never cut between its characters: it breaks only at its blanks
// and after the dash of a range (see hyphenBreaks).
bool isFigure(std::string_view piece);
// The places where a line of `text` may end after a dash inside a word, as
// byte offsets just after the dash (a hyphen, or an en dash as pasted), whatever
// stands before it ("Sept.-December"): a dash with more than dashes before it
// in its word and a character after it that is neither a blank nor a dash (a
// run of dashes breaks after its last). In a word that holds a letter any such
// dash breaks but one between two digits; between two digits, in any word, only
// the dash of a range of figures breaks: one between two figures of one shape,
// with the same marks between their digits ("01/07/2026-31/12/2026",
// "10.00-12.00", "10:30-12:30"). Any other such dash is part of its figure
// ("2026-27", "020-25531234", "13-12-2026", "1-20", "020-2553/020-2554").
std::vector<size_t> hyphenBreaks(std::string_view text);
// The soft hyphen (U+00AD) in UTF-8: invisible, and a place where a word may
// break, with a hyphen shown at the end of the line that breaks there.
inline constexpr std::string_view SoftHyphen = "\xC2\xAD";
// The text without its soft hyphens.
std::string withoutSoftHyphens(std::string_view text);
// A line of a broken text as it is shown: without its soft hyphens, but where
// the line was `broken` after one that ends it, that one shown as a hyphen.
std::string shownLine(std::string_view line, bool broken);
// The pieces a line of `text` may start with, in order: a word with the blanks
// before it, the part of a word after a dash it breaks after (see
// hyphenBreaks), or the part of a word after a soft hyphen with a visible
// character before it in its word and one after it. Joined they give the text back.
std::vector<std::string> lineUnits(const std::string& text);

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
