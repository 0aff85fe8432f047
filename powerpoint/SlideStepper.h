#pragma once
#include "platform/automation.h"
#include "powerpoint/CallInFlight.h"

// What the two hotkeys do to PowerPoint: step the running slide show, then make sure the show is
// up. It never reports anything: every failure is swallowed.
class SlideStepper {
public:
    enum class Direction { Next, Previous };

    explicit SlideStepper(CallInFlight& call) : call_(call) {}

    // Steps through the application object (nothing without one). Run inside a wait for
    // PowerPoint's answer, a press would only queue behind the call that does not return: it is
    // dropped instead.
    void step(const platform::AutomationRef& application, Direction direction);

private:
    CallInFlight& call_;
};
