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
// Whether a piece of a line is a figure: it holds a digit, and no more letters
// than digits (a date, a telephone number, a year range, an amount, "Rs.5.50",
// "FY2026-27"). A run without a letter and without a digit ("______", "....")
// is no figure. A figure is never cut between its characters: a text breaks
// inside one only at its joints (see lineUnits).
bool isFigure(std::string_view piece);
// The soft hyphen (U+00AD) in UTF-8: invisible, and a place where a word may
// break between two letters, with a hyphen shown at the end of the line that
// breaks there.
inline constexpr std::string_view SoftHyphen = "\xC2\xAD";
// The text without its soft hyphens.
std::string withoutSoftHyphens(std::string_view text);

// A piece a line of a text may start with. Joined, the units give the text
// back as it is shown in mid-line: without its soft hyphens.
struct LineUnit {
    std::string blanks;   // the blanks before it: left off where a line starts with it
    std::string ink;      // its characters (with the blanks before a joint's mark that ends it)
    bool figure = false;  // a figure (see isFigure): never cut between its characters
    bool hyphen = false;  // it ends at a soft hyphen: a line that ends with it shows a hyphen
};
// The units of a text, in order, as every copy breaks it into lines. A unit
// is a word with the blanks before it, or the part of a word that a break
// inside the word ends:
// - after a dash (a hyphen-minus, an en dash or an em dash, every dash of the
//   code page) with more than dashes before it in its word and a letter or a
//   digit after it, whatever stands before it ("Sept.-", "Annual\u2014"), in
//   a word that holds a letter, unless it stands between two digits: a mark
//   typed after it ("Rs.1,00,000/-,", "/-.", "/-(one") stays with it;
// - at a joint, a comma or a dash between two figures: a comma between two
//   digits that does not group the digits of a number ("1,00,000",
//   "12,34,567.00" and "1,234" hold none, whatever follows them:
//   "Rs.1,00,000/-", "1,000/month"), a comma after an amount's "/-" or unit
//   before the next amount ("Rs.1,00,000/-," / "Rs.2,00,000/-",
//   "1,000/month," / "2,000/month") or after a number before a currency
//   prefix ("Rs.5," / "Rs.6"), or a dash between two dates,
//   times or amounts with a mark ("01/07/2026-31/12/2026", "10:30-12:30",
//   "10.00-12.00-15.00", "Rs.50,000-1,00,000"); any other dash between two
//   digits is part of its figure ("2026-27", "020-25531234", "13-12-2026",
//   "020-2553/020-2554");
// - at a soft hyphen between two letters. A soft hyphen anywhere else, inside
//   a figure or next to a dash, is ignored.
// A joint typed with blanks before its mark ("31/12/2026 , 01/01/2027",
// "Rs.50,000 - 1,00,000"; a comma, or a dash standing alone) keeps its mark,
// with those blanks, in the unit of the figure before it: no line starts with
// it. A dash before a figure is its sign ("Profit 500 -20").
std::vector<LineUnit> lineUnits(std::string_view text);
// The lines a word (the ink of a unit) wider than `room` is cut into, where a
// reader would cut it, each as wide as `width` measures it and no wider than
// the room where it can be:
// - an amount (a number in grouping commas, or with a currency prefix, "/-",
//   a unit or decimals: "Rs.10,00,000/-", "1,000/month", "Rs.12,34,567.00")
//   after its currency prefix ("Rs.", "Re.", "INR", with or without the full
//   stop), before its "/-" or unit, or before its decimals; never inside its
//   grouping or its unit;
// - elsewhere after a mark that parts a word (a dash, "/", a backslash, "|", ".",
//   ",", ":", ";", "!", "?", "@", "=", "&", "+", "_", "~", "%" or a closing
//   bracket) before a letter or a digit ("01/07/", "www.", "and/",
//   "Weekly|", "rao@", "plan=", "annual&"): a line ends with the mark, never
//   starts with it;
// - where none of these gives lines that fit, after a grouping comma, and last
//   between characters where the word passes the room's end.
// The fewest cuts between characters come first, then the fewest lines, then
// the cuts a reader prefers (after a currency prefix over before "/-", a unit
// or decimals, over after a mark), then the longest first line. No line is a
// mark alone (no letter and no digit, but an amount's "/-"), none starts
// with a mark typed after the word before it (",", ".", ";", ":", ")"), and a
// line that starts with an amount's "/-" or unit never holds the next amount
// (its "Rs." included): "Rs." / "1,00,000/-," / "Rs.2,00,000/-", never
// "Rs.1,00,000" / "/-,Rs." / "2,00,000/-".
using WidthOf = double (*)(std::string_view piece, const void* measure);
std::vector<std::string> cutWord(std::string_view ink, double room, WidthOf width, const void* measure);
template <class Measure>
std::vector<std::string> cutWord(std::string_view ink, double room, const Measure& measure) {
    return cutWord(
        ink, room, [](std::string_view piece, const void* m) { return (*static_cast<const Measure*>(m))(piece); },
        &measure);
}
// The units joined: the text as shown in mid-line.
std::string joined(const std::vector<LineUnit>& units);
// Whether a unit holds a figure and every other holds no letter: a text of
// figures, their joints and signs alone ("1,234", "12.50 %", "(20)").
bool onlyFigures(const std::vector<LineUnit>& units);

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
