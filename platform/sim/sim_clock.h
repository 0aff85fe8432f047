#pragma once
#include <cstdint>
#include <map>
#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"

namespace sim {

// A clock that moves only when told: advance() fires the timers that fall due, in time order.
// Timers due at the same moment fire in the order they were armed.
class SimClock : public platform::Clock {
public:
    void start(platform::Timer& timer) override;
    void stop(platform::Timer& timer) override;

    std::uint64_t now() const override { return now_; }
    // Moves the clock forward; may be called again from inside a tick (a modal box).
    void advance(std::uint64_t milliseconds);
    // Time passes while the program's thread is blocked and delivers nothing: each timer that
    // fell due meanwhile fires once, when messages are delivered again, as WM_TIMER does.
    void stall(std::uint64_t milliseconds);
    // The longest the thread was blocked in one stall, and all the time it was blocked.
    std::uint64_t longestStall() const { return longestStall_; }
    std::uint64_t stalledMs() const { return stalledMs_; }
    // When the timer fires next, if it is armed.
    std::optional<std::uint64_t> dueAt(const platform::Timer& timer) const;
    // Something another program or the user does at that moment, delivered as a posted message
    // is: then, or when the thread is free again after a stall, told how late.
    void post(std::uint64_t at, std::function<void(std::uint64_t lateMs)> delivery);

private:
    struct Armed {
        std::uint64_t due;
        std::uint64_t order;
    };
    void arm(platform::Timer& timer);
    platform::Timer* nextDue(std::uint64_t until) const;

    std::uint64_t now_ = 0;
    std::uint64_t longestStall_ = 0;
    std::uint64_t stalledMs_ = 0;
    std::uint64_t armings_ = 0;
    std::map<platform::Timer*, Armed, std::less<>> armed_;
    struct Posted {
        std::uint64_t due;
        std::uint64_t order;
        std::function<void(std::uint64_t)> delivery;
    };
    std::vector<Posted> posted_;
};

}  // namespace sim
