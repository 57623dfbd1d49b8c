#pragma once

#include "runtime/core/date_time.h"

namespace posy {

class Clock {
public:
    virtual ~Clock() = default;
    /// The wall clock, which the player can set.
    virtual DateTime Now() const = 0;
    /// Seconds that only ever grow, also while the device sleeps.
    virtual double RealSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    double RealSeconds() const override;
};

/// A clock that moves only when told to. It starts at 2031-03-10 12:00:00.
class ManualClock final : public Clock {
public:
    DateTime Now() const override { return m_setTo.AddSeconds(m_sinceSet); }
    double RealSeconds() const override { return m_real; }

    void Set(DateTime now);
    void Advance(double seconds, bool moveWallClock = true);

private:
    DateTime m_setTo = DateTime::FromCivil(2031, 3, 10, 12).value_or(DateTime{});
    double m_sinceSet = 0; // Kept apart so that sixtieths of a second add up without rounding.
    double m_real = 0;
};

} // namespace posy
