#include "platform/timer.h"

namespace platform {

Timer::Timer(std::string name, Clock& clock) : name_(std::move(name)), clock_(clock) {}

Timer::~Timer() { clock_.stop(*this); }

void Timer::setInterval(unsigned milliseconds) {
    interval_ = milliseconds;
    reschedule();
}

void Timer::reschedule() {
    if (running())
        clock_.start(*this);
    else
        clock_.stop(*this);
}

void Timer::tick() {
    if (running() && onTimer) onTimer();
}

}  // namespace platform
