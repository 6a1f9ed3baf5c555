#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <string>

#include "core/text.h"

namespace core {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
    const std::string digits = whole + decimals;
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.size() - first;
}

// The whole number r (|r| beyond kExactWhole) as its 15 significant digits
// followed by zeros: the further digits of its binary expansion mean nothing.
std::string wholeDigitsBeyondExact(double r) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", static_cast<int>(kSignificantDigits - 1), std::fabs(r));
    const std::string e = buf;  // d.dddddddddddddde+XX
    const int exponent = std::atoi(e.c_str() + e.find('e') + 1);
    std::string digits = e.substr(0, 1) + e.substr(2, kSignificantDigits - 1);
    digits.resize(static_cast<size_t>(exponent) + 1, '0');
    return digits;
}

// The digits of the whole number r, without its sign.
std::string wholeDigits(double r) {
    if (std::fabs(r) > kExactWhole) return wholeDigitsBeyondExact(r);
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::fabs(r))).ptr;
    return std::string(buf, end);
}
}  // namespace

bool isNumeric(std::string_view text) {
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
            if (seenPoint || !lastWasDigit || i + 1 >= text.size() || !isDigit(text[i + 1])) return false;
            lastWasDigit = false;
        } else {
            return false;
        }
    }
    return anyDigit && significantDigits(text) <= kSignificantDigits;
}

double valueOf(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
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
    if (number.front() == '.') number.insert(number.begin(), '0');
    if (number.back() == '.') number.pop_back();
    double v = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), v).ec == std::errc::result_out_of_range)
        v = number.find_first_not_of("0.") < number.find('.') ? HUGE_VAL : 0;  // too large, or too small
    return negative ? -v : v;
}

double numericValue(std::string_view text) { return isNumeric(text) ? valueOf(text) : 0; }

std::string displayValue(double value) {
    const double r = std::round(value);  // halves away from zero
    if (!std::isfinite(r) || r == 0) return "0";
    const std::string digits = wholeDigits(r);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 2);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return r < 0 ? "(" + grouped + ")" : grouped;
}

std::string displayText(std::string_view text) { return displayValue(numericValue(text)); }

std::string plainNumber(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    char buf[400];
    if (value == std::trunc(value)) return (value < 0 ? "-" : "") + wholeDigits(value);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 14 - exponent);
    std::snprintf(buf, sizeof buf, "%.*f", std::min(decimals, 340), value);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

}  // namespace core
