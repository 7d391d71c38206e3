// Where the timers of the forms take their time from: the machine's steady clock, or a clock that a test
// moves on by hand.
#pragma once

#include <chrono>

namespace cadforms {

using Milliseconds = std::chrono::milliseconds;

class Clock {
public:
    Clock() = default;
    virtual ~Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    virtual Milliseconds now() const = 0;
};

// The machine's steady clock: the clock of the forms unless another is set.
class SteadyClock : public Clock {
public:
    Milliseconds now() const override;
};

// A clock that stands still until it is moved on. Set it with setClock before moving it.
class ManualClock : public Clock {
public:
    Milliseconds now() const override { return m_now; }
    // Moves the time on by `step`, calling every timer that falls due on the way at its own time, in the
    // order they fall due (timers due together in the order they were started).
    void advance(Milliseconds step);

private:
    Milliseconds m_now{0};
};

// The clock the timers run on. Setting another (null: the steady clock) starts the running timers' intervals
// again on the new clock.
Clock& clock();
void setClock(Clock* clock);

}  // namespace cadforms
