#include "platform/sim/sim_clock.h"

#include <algorithm>

#include "platform/timer.h"

namespace sim {

void SimClock::start(platform::Timer& timer) { arm(timer); }

void SimClock::stop(platform::Timer& timer) { armed_.erase(&timer); }

void SimClock::arm(platform::Timer& timer) {
    armed_[&timer] = Armed{now_ + timer.interval(), armings_++};
}

platform::Timer* SimClock::nextDue(std::uint64_t until) const {
    platform::Timer* next = nullptr;
    const Armed* best = nullptr;
    for (const auto& [timer, armed] : armed_) {
        if (armed.due > until) continue;
        if (!best || armed.due < best->due ||
            (armed.due == best->due && armed.order < best->order)) {
            next = timer;
            best = &armed;
        }
    }
    return next;
}

void SimClock::advance(std::uint64_t milliseconds) {
    const std::uint64_t until = now_ + milliseconds;
    // A stall inside a tick may take the clock past the end: what fell due meanwhile comes then,
    // posted messages before timers, as the system makes WM_TIMER only when nothing else waits.
    for (;;) {
        const std::uint64_t limit = std::max(until, now_);
        platform::Timer* timer = nextDue(limit);
        const auto posted =
            std::min_element(posted_.begin(), posted_.end(), [](const Posted& a, const Posted& b) {
                return a.due < b.due || (a.due == b.due && a.order < b.order);
            });
        if (posted != posted_.end() && posted->due <= limit &&
            (!timer || posted->due <= armed_[timer].due)) {
            const Posted message = std::move(*posted);
            posted_.erase(posted);
            now_ = std::max(now_, message.due);
            message.delivery(now_ - message.due);
            continue;
        }
        if (!timer) break;
        now_ = std::max(now_, armed_[timer].due);
        // Re-armed before the tick, so a tick that restarts or stops the timer has the last word.
        arm(*timer);
        timer->tick();
    }
    now_ = std::max(now_, until);
}

void SimClock::post(std::uint64_t at, std::function<void(std::uint64_t lateMs)> delivery) {
    posted_.push_back(Posted{at, armings_++, std::move(delivery)});
}

void SimClock::stall(std::uint64_t milliseconds) {
    now_ += milliseconds;
    longestStall_ = std::max(longestStall_, milliseconds);
    stalledMs_ += milliseconds;
    for (auto& [timer, armed] : armed_) armed.due = std::min(armed.due, now_);
}

std::optional<std::uint64_t> SimClock::dueAt(const platform::Timer& timer) const {
    const auto it = armed_.find(&timer);
    if (it == armed_.end()) return std::nullopt;
    return it->second.due;
}

}  // namespace sim
