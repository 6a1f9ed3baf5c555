/*
 * Tells the local date and time through one process-wide pointer, where null stands for the system
 * clock; a scoped clock swaps itself in and puts the earlier pointer back at its end.
 */
#include "platform/clock.h"

#include <atomic>
#include <ctime>

namespace platform {

namespace {
const SystemClock systemClock;
std::atomic<const Clock*> current{nullptr};
}  // namespace

DateTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second reads as :59
    return d;
}

const Clock& currentClock() {
    const Clock* c = current.load();
    return c ? *c : systemClock;
}

void setClock(const Clock* c) { current.store(c); }

DateTime now() { return currentClock().now(); }

ScopedClock::ScopedClock(const Clock& c) : previous_(current.exchange(&c)) {}

// Scoped clocks must end in reverse order, or an ended one could be installed again.
ScopedClock::~ScopedClock() { current.store(previous_); }

}  // namespace platform
