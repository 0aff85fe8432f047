#include "testing/field_check/win32/product_parts.h"

#include <utility>

namespace fieldcheck {

std::vector<std::string> CollectingTrace::take() { return std::exchange(lines_, {}); }

ProductParts::ProductParts() : stepper_(call_, windows_, trace_) {}

std::vector<std::string> ProductParts::press(const platform::AutomationRef& application,
                                             bool next) {
    trace_.take();
    stepper_.step(application,
                  next ? SlideStepper::Direction::Next : SlideStepper::Direction::Previous);
    return trace_.take();
}

StatusPoll ProductParts::newPoll() {
    return StatusPoll(automation_, windowAutomation_, windows_, clock_, call_, trace_);
}

}  // namespace fieldcheck
