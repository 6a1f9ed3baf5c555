/*
 * Reads numbers from text and formats them, along two routes. The double route (valueOf,
 * displayValue, plainNumber) is limited to about 15 digits, while Decimal keeps a string of digits
 * with a scale and a sign and loses none. Both test entries with numericForm, and isNumeric adds
 * the digit limit that Decimal::numeric leaves out. Grouped output ends in Decimal::display on
 * either route. Decimal's arithmetic, comparison and zero test depend on normalise having run
 * after each change of the digits.
 */
#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <string>
#include <utility>

#include "core/characters.h"
#include "core/text.h"

namespace core {

namespace {

// A double holds this many significant decimal digits exactly.
constexpr size_t kSignificantDigits = 15;
// Every whole number up to this magnitude is exact in a double.
constexpr double kExactWhole = 9007199254740992.0;

// The digits of a numeric text from the first one that is not 0, without the
// zeros that end its decimals.
size_t significantDigits(std::string_view text) {
    std::string whole, decimals;
    bool point = false;
    for (const char c : text) {
        if (c == '.') point = true;
        else if (isDigit(c)) (point ? decimals : whole) += c;
    }
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    // "0012.340" gives "0012" and "34", joined as "001234"; the first digit other than 0 is at
    // index 2, so 4 digits count. Zeros ending the whole part do count: "1200" has 4.
    const std::string digits = whole + decimals;
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.size() - first;
}

// The whole number r (|r| beyond kExactWhole) as its 15 significant digits
// followed by zeros: the further digits of its binary expansion mean nothing.
std::string wholeDigitsBeyondExact(double r) {
    char buf[64];
    // Scientific form with 14 decimals rounds to 15 digits. 1152921504606846976 prints as
    // 1.15292150460685e+18 and comes back as "1152921504606850000".
    std::snprintf(buf, sizeof buf, "%.*e", static_cast<int>(kSignificantDigits - 1), std::fabs(r));
    const std::string e = buf;  // d.dddddddddddddde+XX
    const int exponent = std::atoi(e.c_str() + e.find('e') + 1);
    std::string digits = e.substr(0, 1) + e.substr(2, kSignificantDigits - 1);
    // The exponent is at least 15 for values beyond kExactWhole, so this only adds zeros and never
    // cuts a digit.
    digits.resize(static_cast<size_t>(exponent) + 1, '0');
    return digits;
}

// The digits of the whole number r, without its sign.
std::string wholeDigits(double r) {
    // Values up to the limit fit a long long. Callers must turn away infinities and NaN first, as
    // neither branch can handle them.
    if (std::fabs(r) > kExactWhole) return wholeDigitsBeyondExact(r);
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::fabs(r))).ptr;
    return std::string(buf, end);
}
}  // namespace

namespace {
// The grammar of a numeric text, whatever its number of digits.
bool numericForm(std::string_view text) {
    text = trimSpaces(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool anyDigit = false, seenPoint = false, lastWasDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = lastWasDigit = true;
        } else if (c == '.') {
            if (seenPoint) return false;
            seenPoint = true;
            lastWasDigit = false;
        } else if (c == ',') {
            // Only the neighbours of a comma are checked, not the size of the groups: "1,2,34"
            // passes, while ",5", "5,", "1,,2" and "1.2,3" do not.
            if (seenPoint || !lastWasDigit || i + 1 >= text.size() || !isDigit(text[i + 1])) return false;
            lastWasDigit = false;
        } else {
            return false;
        }
    }
    // Turns away an empty text, a lone sign and a lone point; ".5" and "5." pass.
    return anyDigit;
}
}  // namespace

bool isNumeric(std::string_view text) { return numericForm(text) && significantDigits(text) <= kSignificantDigits; }

double valueOf(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // Digits must follow the sign directly: in "- 5" the scan stops at the space and the result is
    // 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string number;
    bool seenPoint = false, anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;
    // Brings the text to a form with digits on both sides of a point, so ".5" becomes "0.5" and
    // "5." becomes "5".
    if (number.front() == '.') number.insert(number.begin(), '0');
    if (number.back() == '.') number.pop_back();
    double v = 0;
    // On this error from_chars leaves v unchanged, so the text decides: a digit other than 0
    // before the point, or in a text without one, means too large; otherwise the value is too
    // small and counts as 0.
    if (std::from_chars(number.data(), number.data() + number.size(), v).ec == std::errc::result_out_of_range)
        v = number.find_first_not_of("0.") < number.find('.') ? HUGE_VAL : 0;  // too large, or too small
    return negative ? -v : v;
}

double numericValue(std::string_view text) { return isNumeric(text) ? valueOf(text) : 0; }

std::string displayValue(double value) {
    const double r = std::round(value);  // halves away from zero
    // Infinities and NaN show as "0", and must not reach wholeDigits.
    if (!std::isfinite(r) || r == 0) return "0";
    // Only the magnitude goes through the digit text, and the sign is put back after it: -1234.5
    // rounds to -1235 and shows as "(1,235)".
    const Decimal whole = Decimal::of(wholeDigits(r));
    return (r < 0 ? -whole : whole).display();
}

std::string displayText(std::string_view text) { return Decimal::numeric(text).display(); }

std::string plainNumber(double value) {
    // Also catches negative zero, which valueOf gives for "-0".
    if (!std::isfinite(value) || value == 0) return "0";
    char buf[400];
    if (value == std::trunc(value)) return (value < 0 ? "-" : "") + wholeDigits(value);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Chosen so that 15 significant digits print. 1234.5 has exponent 3 and gets 11 decimals; 0.05
    // has exponent -2 and gets 16, since its leading zeros do not count.
    const int decimals = std::max(0, 14 - exponent);
    // A value with a fraction has at most 16 whole digits, so with the cap on decimals the text
    // fits in buf.
    std::snprintf(buf, sizeof buf, "%.*f", std::min(decimals, 340), value);
    std::string s = buf;
    // Without a point the last zeros belong to the whole number and must stay, as when the
    // exponent is 14 and no decimals are printed.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

// ---- Decimal ----------------------------------------------------------------

namespace {

// Digit strings of magnitudes, most significant first, all of one length.
// a + b.
std::string addDigits(const std::string& a, const std::string& b) {
    // One place longer than the inputs, for the last carry: "95" and "07" give "102", "12" and
    // "03" give "015". The caller's normalise drops the leading zero.
    std::string out(a.size() + 1, '0');
    int carry = 0;
    for (size_t i = a.size(); i-- > 0;) {
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        out[i + 1] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    out[0] = static_cast<char>('0' + carry);
    return out;
}

// a - b, with a not below b.
std::string subtractDigits(const std::string& a, const std::string& b) {
    // Relies on the caller putting the larger magnitude first; otherwise a borrow would be left
    // over and lost. "100" less "001" gives "099".
    std::string out(a.size(), '0');
    int borrow = 0;
    for (size_t i = a.size(); i-- > 0;) {
        int d = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = d < 0;
        if (borrow) d += 10;
        out[i] = static_cast<char>('0' + d);
    }
    return out;
}

// The digits of a whole number plus one.
std::string incremented(std::string digits) {
    // Nines at the end turn to 0 until a smaller digit takes the one: "199" becomes "200". When
    // all are nines, a new leading digit is needed: "99" becomes "100".
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return '1' + digits;
}

}  // namespace

Decimal::Decimal(long long whole) {
    negative_ = whole < 0;
    // Negated as unsigned, because the lowest long long has no positive counterpart and negating
    // it as signed would overflow.
    const unsigned long long magnitude =
        negative_ ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    digits_ = std::to_string(magnitude);
    normalise();
}

// Gives each figure a single form, which the defaulted operator== needs as it compares the fields,
// and isZero as it looks for empty digits. Digits "001200" with scale 3 become "12" with scale 1,
// that is 1.2.
void Decimal::normalise() {
    // Stops at scale 0, because zeros before the point carry value: 1200 keeps its digits.
    while (scale_ > 0 && !digits_.empty() && digits_.back() == '0') {
        digits_.pop_back();
        --scale_;
    }
    const size_t first = digits_.find_first_not_of('0');
    digits_.erase(0, first == std::string::npos ? digits_.size() : first);
    // Zero has neither sign nor scale, so "-0.00" equals 0.
    if (digits_.empty()) {
        scale_ = 0;
        negative_ = false;
    }
}

Decimal Decimal::of(std::string_view text) {
    Decimal d;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative_ = text[i++] == '-';
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            d.digits_ += c;
            // The point itself is not stored: "-12.50" is gathered as "1250" with scale 2, then
            // normalised to "125" with scale 1.
            if (point) ++d.scale_;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    d.normalise();
    return d;
}

Decimal Decimal::numeric(std::string_view text) { return numericForm(text) ? of(text) : Decimal(); }

Decimal Decimal::operator-() const {
    Decimal d = *this;
    // A zero marked negative would no longer equal 0 and would sort below it.
    if (!d.isZero()) d.negative_ = !d.negative_;
    return d;
}

namespace {

// The magnitudes' digits brought to one scale and one length.
std::pair<std::string, std::string> aligned(const std::string& a, size_t scaleA, const std::string& b,
                                            size_t scaleB) {
    // For 1.5 and 0.25 the scale is 2, and "15" and "25" become "150" and "025". Zeros on the
    // right match the scales, zeros on the left match the lengths.
    const size_t scale = std::max(scaleA, scaleB);
    std::string x = a + std::string(scale - scaleA, '0');
    std::string y = b + std::string(scale - scaleB, '0');
    const size_t n = std::max(x.size(), y.size());
    x.insert(0, n - x.size(), '0');
    y.insert(0, n - y.size(), '0');
    return {std::move(x), std::move(y)};
}

}  // namespace

Decimal& Decimal::operator+=(const Decimal& b) {
    if (b.isZero()) return *this;
    if (isZero()) return *this = b;
    // x and y are copies, so adding a figure to itself works although digits_ is overwritten.
    auto [x, y] = aligned(digits_, scale_, b.digits_, b.scale_);
    const size_t scale = std::max(scale_, b.scale_);
    // Equal signs add the magnitudes. Otherwise the smaller is taken from the larger, whose sign
    // the result bears: 2 + (-5) takes the second branch below and gives 3, negative.
    if (negative_ == b.negative_) {
        digits_ = addDigits(x, y);
    } else if (x >= y) {  // same length: text order is numeric order
        digits_ = subtractDigits(x, y);
    } else {
        digits_ = subtractDigits(y, x);
        negative_ = b.negative_;
    }
    scale_ = scale;
    normalise();
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& b) { return *this += -b; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // Zero is never negative, so different signs settle the order without looking at digits.
    if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    const auto [x, y] = aligned(a.digits_, a.scale_, b.digits_, b.scale_);
    const int c = x.compare(y);
    const std::strong_ordering magnitude =
        c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    // Among negative figures the larger magnitude is the lesser: for -5 and -3 the magnitudes
    // compare as greater, and this turns it to less.
    return a.negative_ ? 0 <=> magnitude : magnitude;
}

namespace {

// The whole part's digits ("" for none) and the decimals of a magnitude.
std::pair<std::string, std::string> parts(const std::string& digits, size_t scale) {
    // "1234" with scale 2 splits into "12" and "34". When the digits do not reach the point, zeros
    // fill the gap: "5" with scale 2 gives "" and "05".
    if (digits.size() > scale) return {digits.substr(0, digits.size() - scale), digits.substr(digits.size() - scale)};
    return {"", std::string(scale - digits.size(), '0') + digits};
}

}  // namespace

Decimal Decimal::rounded() const {
    if (scale_ == 0) return *this;
    auto [whole, decimals] = parts(digits_, scale_);
    Decimal d;
    d.negative_ = negative_;
    // The first decimal alone decides, on the magnitude: 2.5 gives 3 and -2.5 gives -3. For -0.4
    // no digits are left, and normalise clears the sign.
    d.digits_ = decimals[0] >= '5' ? incremented(whole.empty() ? "0" : whole) : whole;
    d.normalise();
    return d;
}

Decimal Decimal::roundedToEven() const {
    if (scale_ == 0) return *this;
    auto [whole, decimals] = parts(digits_, scale_);
    // The decimals have no trailing zero: exactly a half is the single digit 5.
    const bool odd = !whole.empty() && (whole.back() - '0') % 2 == 1;
    // 2.5 stays 2, 3.5 goes to 4 and 2.51 to 3. An empty whole part counts as even, so 0.5 gives
    // 0.
    const bool up = decimals[0] > '5' || (decimals[0] == '5' && (decimals.size() > 1 || odd));
    Decimal d;
    d.negative_ = negative_;
    d.digits_ = up ? incremented(whole.empty() ? "0" : whole) : whole;
    d.normalise();
    return d;
}

double Decimal::toDouble() const {
    if (isZero()) return 0;
    const std::string text = plain();
    // The sign is skipped here and applied at the end, so the range check below deals with
    // magnitudes only.
    const char* begin = text.data() + (negative_ ? 1 : 0);
    double v = 0;
    if (std::from_chars(begin, text.data() + text.size(), v).ec == std::errc::result_out_of_range)
        v = digits_.size() > scale_ ? HUGE_VAL : 0;
    return negative_ ? -v : v;
}

std::string Decimal::plain() const {
    if (isZero()) return "0";
    auto [whole, decimals] = parts(digits_, scale_);
    std::string out = negative_ ? "-" : "";
    out += whole.empty() ? "0" : whole;
    if (!decimals.empty()) out += "." + decimals;
    return out;
}

std::string Decimal::display() const {
    // Rounded before the sign is looked at, so -0.4 shows "0" and not "(0)".
    const Decimal r = rounded();
    if (r.isZero()) return "0";
    const std::string& digits = r.digits_;
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 2);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets
        // them before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return r.negative_ ? "(" + grouped + ")" : grouped;
}

}  // namespace core
