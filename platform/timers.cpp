#include "platform/timers.h"

namespace platform {

Timer::Timer(std::string name, TimerScheduler& scheduler)
    : name_(std::move(name)), scheduler_(scheduler) {}

Timer::~Timer() { scheduler_.stop(*this); }

void Timer::setInterval(unsigned milliseconds) {
    interval_ = milliseconds;
    reschedule();
}

void Timer::reschedule() {
    if (running())
        scheduler_.start(*this);
    else
        scheduler_.stop(*this);
}

void Timer::tick() {
    if (running() && onTimer) onTimer();
}

}  // namespace platform
