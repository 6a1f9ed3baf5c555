#pragma once
// A calendar date with a time of day, as the forms and the clock use it.
#include <compare>
#include <optional>
#include <string>

namespace platform {

struct DateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;

    auto operator<=>(const DateTime&) const = default;

    bool valid() const;
    bool isMidnight() const { return hour == 0 && minute == 0 && second == 0; }

    // "yyyy-MM-dd HH:mm:ss": the fixed text form written into saved files.
    std::string toText() const;
    // Reads "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd"; nullopt when the text is not a valid date.
    static std::optional<DateTime> fromText(const std::string& text);

    // A Qt-like pattern: dd d MM M MMM MMMM yy yyyy HH hh mm ss AP; other characters are copied.
    std::string format(const std::string& pattern) const;
};

int daysInMonth(int year, int month);

}  // namespace platform
