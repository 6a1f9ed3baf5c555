#pragma once
// Where a word wider than its line is cut, as a reader would cut it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The lines a word (the ink of a unit) wider than `room` is cut into, where a
// reader would cut it, each as wide as `width` measures it and no wider than
// the room where it can be:
// - before a mark that goes with what follows it (an opening bracket, "#",
//   "$" or an opening quote) before a letter or a digit: "Students" /
//   "(Rs.99/month)", "Weekly" / "(Sunday"; a line never ends with one;
// - an amount (a number in grouping commas, or with a currency prefix, "/-",
//   a unit or decimals: "Rs.10,00,000/-", "1,000/month", "Rs.12,34,567.00",
//   "Rs.1.000,00") after its currency prefix ("Rs.", "Re.", "INR", with or
//   without the full stop, never cut between its characters), before its
//   "/-" or unit, or before its decimals; never inside its grouping, its
//   unit or at its decimal comma;
// - elsewhere after a mark that parts a word (a dash, "/", a backslash, "|", ".",
//   ",", ":", ";", "!", "?", "@", "=", "&", "+", "_", "~", "%" or a closing
//   bracket) before a letter or a digit ("01/07/", "www.", "and/",
//   "Weekly|", "rao@", "plan=", "annual&", "12.5%,"): a line ends with the
//   mark, never starts with it; a rate ("17.5%") stands whole, its decimals
//   with it;
// - where none of these gives lines that fit, after a grouping comma, and last
//   between characters where the word passes the room's end.
// A figure (digits with the marks between them, "1.250,75", "12.5%",
// "01/07/2026") is cut inside only where nothing else fits: a break at its
// edge, before or after its letters, comes first ("EUR" / "1.250,75" /
// "/year", never "EUR1.250,7" / "5/year"), and so does a break after a slash
// that joins the numbers of a list (see slashJoinsNumbers): "(022)" /
// "25531234/" / "25531235/" / "25531236", never "25531234/2553" / "1235/";
// where a figure must be cut, after a mark inside it before between its
// characters ("Valid" / "07/" / "2026", never "Valid0" / "7/2026"). Then
// the fewest cuts between characters come first, a break where a letter
// meets a digit counted as one (a word breaks at the marks typed in it
// first: "IFSC:" / "SBIN0001234," / "A/c:" / "30012345678", never
// "IFSC:SBIN" / "0001234,A/c:"; and in no more lines than its cuts need:
// "GSTIN27AAA" / "CL1234F1Z5"). A field of a code (from a colon, a
// semicolon or a comma typed before a letter or a digit, not between two
// digits, to the next) that is cut starts a line of its own, though a cut
// between its letters would save a line: "GST:" / "29ABCDE" / "1234F1Z5",
// "Ref:" / "NP/" / "2026/07/0012", never "GST:29ABCD" / "E1234F1Z5" or
// "Ref:NP/" / "2026/07/0012". Then the fewest lines, then the cuts a
// reader prefers (before an opening bracket, over after a currency prefix,
// over before "/-", a unit or decimals, over after a mark, over where a
// letter meets a digit), then the longest first line. No line is a mark alone (no letter and no digit, but an
// amount's "/-"), none starts with a mark typed after the word before it (",",
// ".", ";", ":", ")"), and a line that starts with an amount's "/-" or unit
// never holds the next amount (its "Rs." included): "Rs." / "1,00,000/-," /
// "Rs.2,00,000/-", never "Rs.1,00,000" / "/-,Rs." / "2,00,000/-". Where a
// word must be cut between any characters, still no line ends with a mark
// that goes with what follows it ("Price" / "(12.5%" / ")", never "Price(" /
// "12.5%)"), as long as the room holds one character and that mark.
// `figureCuts`, where given, is set to how many cuts between the digits of a
// figure the lines hold: a caller that may set the word smaller does so
// rather than cut a figure.
using WidthOf = double (*)(std::string_view piece, const void* measure);
std::vector<std::string> cutWord(std::string_view ink, double room, WidthOf width, const void* measure,
                                 size_t* figureCuts = nullptr);
template <class Measure>
std::vector<std::string> cutWord(std::string_view ink, double room, const Measure& measure,
                                 size_t* figureCuts = nullptr) {
    return cutWord(
        ink, room, [](std::string_view piece, const void* m) { return (*static_cast<const Measure*>(m))(piece); },
        &measure, figureCuts);
}

}  // namespace core
