#pragma once
// Today's date and time, through a clock that tests can replace.
#include "platform/datetime.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The machine's clock in local time.
class SystemClock : public Clock {
public:
    DateTime now() const override;
};

// Always the time it was given.
class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime at) : at_(at) {}
    DateTime now() const override { return at_; }
    void set(DateTime at) { at_ = at; }

private:
    DateTime at_;
};

// The process-wide clock: the system clock unless one was installed.
const Clock& currentClock();
// Installs `c` (not owned; it must outlive its use); nullptr restores the system clock.
void setClock(const Clock* c);
// currentClock().now()
DateTime now();

// Installs a clock for the lifetime of the object, then puts back the one before.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& c);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};

}  // namespace platform
