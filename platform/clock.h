#pragma once
#include <cstdint>

namespace platform {

class Timer;

// The program's time and the timers that run on it: the message loop on Windows, the
// controllable clock in the simulation. Timers tick by the same clock that now() reads, so the
// simulation moves both at once.
class Clock {
public:
    virtual ~Clock() = default;
    // (Re)starts the timer: the first tick comes one interval from now.
    virtual void start(Timer& timer) = 0;
    virtual void stop(Timer& timer) = 0;
    // Milliseconds on a clock that only moves forward.
    virtual std::uint64_t now() const = 0;
};

}  // namespace platform
