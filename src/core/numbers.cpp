#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/text.h"

namespace core {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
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
    return anyDigit;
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
    std::from_chars(number.data(), number.data() + number.size(), v);
    return negative ? -v : v;
}

double numericValue(std::string_view text) { return isNumeric(text) ? valueOf(text) : 0; }

std::string displayValue(double value) {
    const double r = std::round(value);  // halves away from zero
    if (!std::isfinite(r) || r == 0) return "0";
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(r));
    const std::string digits = buf;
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
    if (value == std::trunc(value)) {
        // A whole number that a double holds exactly prints as its digits.
        if (std::fabs(value) < 9007199254740992.0) {
            const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value)).ptr;
            return std::string(buf, end);
        }
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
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
