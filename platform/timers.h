#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Timer;

// Drives timers: the message loop on Windows, the controllable clock in the simulation.
class TimerScheduler {
public:
    virtual ~TimerScheduler() = default;
    // (Re)starts the timer: the first tick comes one interval from now.
    virtual void start(Timer& timer) = 0;
    virtual void stop(Timer& timer) = 0;
    // Milliseconds on a clock that only moves forward.
    virtual std::uint64_t now() const = 0;
};

// A window timer: ticks every interval while the interval is above 0.
class Timer {
public:
    Timer(std::string name, TimerScheduler& scheduler);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    unsigned interval() const { return interval_; }
    // Changing the interval restarts the timer.
    void setInterval(unsigned milliseconds);
    bool running() const { return interval_ > 0; }

    std::function<void()> onTimer;
    // Called by the scheduler when the interval has passed.
    void tick();

private:
    void reschedule();
    std::string name_;
    TimerScheduler& scheduler_;
    unsigned interval_ = 0;
};

}  // namespace platform
