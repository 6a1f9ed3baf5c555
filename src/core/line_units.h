#pragma once
// Where the copies may break a line: a text taken apart into the units a line
// may start with, at its blanks, after its dashes, at the joints between its
// figures and at its soft hyphens. A figure, a joint and a soft hyphen are
// defined here, once, for every copy.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace core {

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
//   "Rs.1,00,000/-", "1,000/month"), nor is the decimal comma of a figure
//   typed with full stops between its groups ("1.000,00"; see
//   decimalCommaAt); a comma after an amount's "/-" or unit
//   before the next amount ("Rs.1,00,000/-," / "Rs.2,00,000/-",
//   "1,000/month," / "2,000/month"), after a number or a rate before the
//   next ("Rs.5," / "Rs.6", "12.5%," / "15%," / "17.5%"), or a dash between
//   two dates, times or amounts with a mark ("01/07/2026-31/12/2026", "10:30-12:30",
//   "10.00-12.00-15.00", "Rs.50,000-1,00,000"); any other dash between two
//   digits is part of its figure ("2026-27", "020-25531234", "13-12-2026",
//   "020-2553/020-2554");
// - at a soft hyphen between two letters. A soft hyphen anywhere else, inside
//   a figure or next to a dash, is ignored.
// A joint typed with blanks before its mark ("31/12/2026 , 01/01/2027",
// "Rs.50,000 - 1,00,000"; a comma, or a dash standing alone) keeps its mark,
// with those blanks, in the unit of the figure before it: no line starts with
// it; so does a rate's "%" typed with blanks before it ("12.5 %, 15 %"). A
// dash before a figure is its sign ("Profit 500 -20").
std::vector<LineUnit> lineUnits(std::string_view text);
// The units joined: the text as shown in mid-line.
std::string joined(const std::vector<LineUnit>& units);
// Whether a unit holds a figure and every other holds no letter: a text of
// figures, their joints and signs alone ("1,234", "12.50 %", "(20)").
bool onlyFigures(const std::vector<LineUnit>& units);

// The length of the currency prefix ("Rs.", "Re.", "INR", with or without the
// full stop, in any case) that starts at `at` before a digit; 0 for none.
size_t currencyPrefixAt(std::string_view text, size_t at);
// Whether the comma at `at`, between two digits, groups the digits of a
// number: one to three digits before it that follow no date or time mark and
// no decimal point after a digit ("10:30,100", "7/26,100", "0.5,100"), and three
// digits after it, or two before a comma that goes on grouping ("1,00,000").
// What stands before the number does not count where no digit stands before
// its mark ("Copies:1,25,000", "Rs.1,00,000"), nor what follows it
// ("1,00,000/-", "50,000.00", "1,000/month", "(1,000)").
bool groupsDigits(std::string_view text, size_t at);
// Whether the comma at `at` is the decimal comma of a figure typed with full
// stops between its groups ("1.000,00", "Rs.12.345.678,50"): before it one to
// three digits and groups of three after full stops, after it a digit. It is
// no joint: the figure stands whole.
bool decimalCommaAt(std::string_view text, size_t at);
// Whether the slash at `at`, between two digits, joins two numbers of a list
// ("25531234/25531235/25531236", "Rs.690/2", "5.50/6.50", "10:30/11:30"):
// the numbers the slashes join there (digits, with a full stop or a colon
// between two of them) are no date ("01/07/2026", "31/12/20265",
// "2026/07/01"), no year, month and serial of a reference ("2026/07/0012"),
// no month of a year ("07/2026", "7/26"), no two years ("2026/27") and no
// fraction ("1/2", "24/7"). A figure that must be cut
// breaks after such a slash before anywhere inside it (see cutWord); a text
// does not break there while the figure fits whole, at a smaller size too.
bool slashJoinsNumbers(std::string_view text, size_t at);

}  // namespace core
