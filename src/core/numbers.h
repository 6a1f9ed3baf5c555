#pragma once
// The one number grammar of the system: what counts as a numeric entry, the
// value of a text and the display of a value. The same for every user,
// whatever the machine's regional settings.
#include <string>
#include <string_view>

namespace core {

// After removing spaces at both ends: an optional "+" or "-", then digits with
// at most one "." and at least one digit; "," may stand between two digits
// before the decimal point. Anything else (empty, a lone sign or point, two
// points, any other character) is not numeric, and so is a figure of more than
// 15 significant digits (leading zeros and the zeros ending its decimals do not
// count), which a double cannot hold exactly.
bool isNumeric(std::string_view text);

// The number read from the start of the text: spaces skipped, an optional sign,
// then digits and at most one "." up to the first other character (a comma
// ends the number). 0 when no digit is read.
double valueOf(std::string_view text);

// valueOf(text) when the text is numeric, else 0.
double numericValue(std::string_view text);

// The value rounded to a whole number (halves away from zero), digits grouped
// in threes with ",", a negative value in parentheses; "0" for zero. A whole
// number beyond those a double holds exactly shows its 15 significant digits
// followed by zeros.
std::string displayValue(double value);

// displayValue(numericValue(text)): "0" for an empty or non-numeric text.
std::string displayText(std::string_view text);

// The value in plain decimal form: no group separators, "." as decimal point,
// no point for a whole number, no trailing zeros (15 significant digits; a
// whole number a double holds exactly prints all its digits).
std::string plainNumber(double value);

}  // namespace core
