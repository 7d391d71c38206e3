// Timers and the clock they run on.
#include <algorithm>
#include <vector>

#include "cadforms/controls.h"
#include "timers.h"

namespace cadforms {

namespace {

// One entry per running timer; due is an absolute time on the current clock.
struct Running {
    TTimer* timer;
    Milliseconds due;
    unsigned long long order;  // among timers due at once, the one started first goes first
};

// The one schedule shared by every timer; started only counts up, so each start gets a fresh
// order.
struct Schedule {
    std::vector<Running> running;
    unsigned long long started = 0;
    // Null means the steady clock.
    Clock* clock = nullptr;
};

Schedule& schedule() {
    static Schedule instance;
    return instance;
}

SteadyClock& steadyClock() {
    static SteadyClock instance;
    return instance;
}

Milliseconds intervalOf(const TTimer* timer) {
    return Milliseconds(static_cast<unsigned>(timer->Interval));
}

// Finds the earliest entry by linear scan; callers check for an empty schedule first.
std::vector<Running>::iterator earliest() {
    std::vector<Running>& running = schedule().running;
    return std::min_element(running.begin(), running.end(), [](const Running& a, const Running& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
}

}  // namespace

Milliseconds SteadyClock::now() const {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void ManualClock::advance(Milliseconds step) {
    // Runs each timer due on the way at its own due time. Example: at 400, a 400 ms timer advanced
    // by 1200 ticks at 800, 1200 and 1600.
    const Milliseconds until = m_now + step;
    for (auto due = timers::nextDue(); due && *due <= until; due = timers::nextDue()) {
        // The max keeps time from going backwards when a timer was already overdue.
        m_now = std::max(m_now, *due);
        timers::runDue();
    }
    m_now = until;
}

Clock& clock() {
    Clock* current = schedule().clock;
    return current != nullptr ? *current : steadyClock();
}

void setClock(Clock* newClock) {
    schedule().clock = newClock;
    const Milliseconds now = clock().now();
    // Due times from the old clock mean nothing on the new one, so every running timer starts its
    // full interval again from the new clock's now.
    for (Running& entry : schedule().running) entry.due = now + intervalOf(entry.timer);
}

namespace timers {

void start(TTimer* timer) {
    // Restarting replaces the old entry, so the interval counts from now.
    stop(timer);
    schedule().running.push_back(Running{timer, clock().now() + intervalOf(timer), schedule().started++});
}

void stop(TTimer* timer) {
    std::erase_if(schedule().running, [timer](const Running& entry) { return entry.timer == timer; });
}

std::optional<Milliseconds> nextDue() {
    if (schedule().running.empty()) return std::nullopt;
    return earliest()->due;
}

void runDue() {
    const Milliseconds now = clock().now();
    while (!schedule().running.empty()) {
        const auto next = earliest();
        if (next->due > now) return;
        // Example: interval 100, due 500, now 750: 600 is still past, so the next due becomes 850.
        next->due += intervalOf(next->timer);
        if (next->due <= now) next->due = now + intervalOf(next->timer);
        // The handler may stop, change or delete the timer: it is called on its own copy.
        TTimer* timer = next->timer;
        const TNotifyEvent handler = timer->OnTimer;
        // The call may erase entries and invalidate next, so nothing after it uses next; the loop
        // finds the earliest entry again.
        handler(timer);
    }
}

}  // namespace timers

}  // namespace cadforms

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
    // Removes its entry so the schedule keeps no pointer to a dead timer.
    cadforms::timers::stop(this);
}

bool TTimer::running() const {
    // Runs only while enabled, with a nonzero interval and a handler.
    return m_enabled && m_interval > 0 && static_cast<bool>(m_onTimer);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned interval) {
    if (interval == m_interval) return;
    m_interval = interval;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    // Setting a handler always restarts the interval, even when it is the same handler.
    m_onTimer = std::move(handler);
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    if (running())
        cadforms::timers::start(this);
    else
        cadforms::timers::stop(this);
}
