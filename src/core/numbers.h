#pragma once
// The one number grammar of the system: what counts as a numeric entry, the
// value of a text and the display of a value. The same for every user,
// whatever the machine's regional settings.
#include <compare>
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

// The display of the text's value: Decimal::numeric(text).display(), so a
// total shows every digit however long it is; "0" for an empty or non-numeric
// text.
std::string displayText(std::string_view text);

// The value in plain decimal form: no group separators, "." as decimal point,
// no point for a whole number, no trailing zeros (15 significant digits; a
// whole number a double holds exactly prints all its digits).
std::string plainNumber(double value);

// An exact decimal figure. Totals are kept with it: a sum or a difference keeps
// every digit of the figures it adds, however many, where a double keeps 15 or
// 16 significant digits and a total read back through isNumeric would count 0
// once it passes 15. Its text (plain()) reads back as the same figure.
class Decimal {
public:
    Decimal() = default;  // 0
    explicit Decimal(long long whole);

    // The number at the start of the text, read as valueOf reads it, every digit
    // kept. 0 when no digit is read.
    static Decimal of(std::string_view text);
    // of(text) when the text is numeric by the grammar of isNumeric, however many
    // digits it has (a total is numeric, whatever its length); else 0.
    static Decimal numeric(std::string_view text);

    bool isZero() const { return digits_.empty(); }
    bool isNegative() const { return negative_; }

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& b);
    Decimal& operator-=(const Decimal& b);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend bool operator==(const Decimal& a, const Decimal& b) = default;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    // The nearest whole number, a half going away from zero.
    Decimal rounded() const;
    // The nearest whole number, a half going to the even neighbour.
    Decimal roundedToEven() const;

    // The nearest double (as large as a double goes when beyond it).
    double toDouble() const;
    // Plain decimal form, every digit: no group separators, "." as decimal point,
    // no point for a whole number, no trailing zeros, "-" before a negative
    // figure; "0" for zero.
    std::string plain() const;
    // The display of a value (see displayValue), exact however many digits.
    std::string display() const;

private:
    bool negative_ = false;
    std::string digits_;  // the magnitude's digits, no leading zero; empty for 0
    size_t scale_ = 0;    // how many of them stand after the decimal point; the last of those is not 0

    void normalise();
};

}  // namespace core
