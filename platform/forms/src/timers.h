// The running timers and when each falls due next, on the clock of the forms.
#pragma once

#include <optional>

#include "cadforms/clock.h"

class TTimer;

namespace cadforms::timers {

void start(TTimer* timer);
void stop(TTimer* timer);
// When the next running timer falls due, if any runs.
std::optional<Milliseconds> nextDue();
// Calls every timer that is due by now, earliest first; each then falls due an interval later (or, when
// the program is so late that it would already be due again, an interval from now).
void runDue();

}  // namespace cadforms::timers
