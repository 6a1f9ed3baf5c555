/*
 * Checks, writes and reads calendar dates with a time of day. The fixed text form goes out through
 * snprintf and comes back through sscanf, and a parsed value is returned only once the range
 * check, which relies on the month lengths, accepts it. Pattern formatting is a separate path that
 * scans the pattern once from left to right and does no range check of its own.
 */
#include "platform/datetime.h"

#include <cstdio>

namespace platform {

// February has 29 days in 2000 and 2024 but 28 in 1900; a month outside 1 to 12 gives 0.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return days[month - 1];
}

bool DateTime::valid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

std::string DateTime::toText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::fromText(const std::string& text) {
    DateTime d;
    char tail = 0;
    // The final %c catches text after the seconds: one extra character makes n 7, which is
    // refused. A date alone stops at n == 3, where the length of 10 rules out a tail such as
    // "2024-02-29x".
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &d.year, &d.month, &d.day, &d.hour, &d.minute,
                        &d.second, &tail);
    if (n == 6 || (n == 3 && text.size() == 10)) {
        if (n == 3) d.hour = d.minute = d.second = 0;
        if (d.valid()) return d;
    }
    return std::nullopt;
}

// The month must be 1 to 12 before a pattern with MMM or MMMM is used, since it indexes the table
// unchecked.
std::string DateTime::format(const std::string& p) const {
    static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    std::string out;
    auto two = [&](int v) {
        char b[8];
        std::snprintf(b, sizeof b, "%02d", v);
        out += b;
    };
    size_t i = 0;
    // Counts the repeats of c from i on without moving i; the branch taken advances it.
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < p.size() && p[i + n] == c) ++n;
        return n;
    };
    while (i < p.size()) {
        char c = p[i];
        // Longer forms are tested first, and what remains of a run is read afresh: "MMMMM" in
        // March gives "March3". A lone m or s is copied.
        size_t n = (c == 'd' || c == 'M' || c == 'y' || c == 'H' || c == 'h' || c == 'm' || c == 's') ? run(c) : 0;
        if (c == 'd' && n >= 2) { two(day); i += 2; }
        else if (c == 'd') { out += std::to_string(day); i += 1; }
        else if (c == 'M' && n >= 4) { out += months[month - 1]; i += 4; }
        else if (c == 'M' && n == 3) { out += std::string(months[month - 1]).substr(0, 3); i += 3; }
        else if (c == 'M' && n == 2) { two(month); i += 2; }
        else if (c == 'M') { out += std::to_string(month); i += 1; }
        else if (c == 'y' && n >= 4) { char b[8]; std::snprintf(b, sizeof b, "%04d", year); out += b; i += 4; }
        else if (c == 'y' && n >= 2) { two(year % 100); i += 2; }
        else if (c == 'H' && n >= 2) { two(hour); i += 2; }
        else if (c == 'H') { out += std::to_string(hour); i += 1; }
        else if (c == 'h' && n >= 2) { two(hour % 12 == 0 ? 12 : hour % 12); i += 2; }
        else if (c == 'h') { out += std::to_string(hour % 12 == 0 ? 12 : hour % 12); i += 1; }
        else if (c == 'm' && n >= 2) { two(minute); i += 2; }
        else if (c == 's' && n >= 2) { two(second); i += 2; }
        else if (c == 'A' && i + 1 < p.size() && p[i + 1] == 'P') { out += hour < 12 ? "AM" : "PM"; i += 2; }
        else { out += c; i += 1; }
    }
    return out;
}

}  // namespace platform
