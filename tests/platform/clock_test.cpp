/*
 * Checks that the innermost ScopedClock decides what now() gives until its scope ends, and that
 * SystemClock reads local time, bracketed by two C library readings.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

namespace platform {
namespace {

TEST(Clock, FixedClocksReplaceTheSystemClockForTheirScope) {
    const DateTime newYear{2024, 1, 1, 0, 0, 0};
    const DateTime later{2025, 6, 30, 23, 59, 59};
    FixedClock outer(newYear), inner(later);
    {
        ScopedClock useOuter(outer);
        EXPECT_EQ(now(), newYear);
        {
            ScopedClock useInner(inner);
            EXPECT_EQ(now(), later);
            // Set while installed: the new time must show at once, so the scope has to refer to
            // this clock, not a copy.
            inner.set(newYear);
            EXPECT_EQ(currentClock().now(), newYear);
        }
        EXPECT_EQ(&currentClock(), &outer);
    }
    EXPECT_NE(dynamic_cast<const SystemClock*>(&currentClock()), nullptr);
}

DateTime localTime(std::time_t t) {
    std::tm tm{};
    ::localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: 124 and 0 give 2024 and 1. A leap second's 60
    // becomes 59.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)};
}

TEST(Clock, SystemClockGivesLocalTime) {
    const DateTime before = localTime(std::time(nullptr));
    const DateTime d = SystemClock().now();
    const DateTime after = localTime(std::time(nullptr));
    EXPECT_TRUE(d.valid());
    // Bounds rather than equality, as a second may pass between the readings.
    EXPECT_LE(before, d);
    EXPECT_LE(d, after);
}

}  // namespace
}  // namespace platform
