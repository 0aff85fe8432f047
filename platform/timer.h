#pragma once
#include <functional>
#include <string>

#include "platform/clock.h"

namespace platform {

// A window timer: ticks every interval while the interval is above 0.
class Timer {
public:
    Timer(std::string name, Clock& clock);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    unsigned interval() const { return interval_; }
    // Changing the interval restarts the timer.
    void setInterval(unsigned milliseconds);
    bool running() const { return interval_ > 0; }

    std::function<void()> onTimer;
    // Called by the clock when the interval has passed.
    void tick();

private:
    void reschedule();
    std::string name_;
    Clock& clock_;
    unsigned interval_ = 0;
};

}  // namespace platform
