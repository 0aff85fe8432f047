#pragma once
#include "platform/automation.h"
#include "platform/trace.h"
#include "platform/window_system.h"
#include "powerpoint/CallInFlight.h"

// What the two hotkeys do to PowerPoint: step the running slide show, then make sure the show is
// up. It never reports anything to the user: every failure is swallowed, and traced.
class SlideStepper {
public:
    enum class Direction { Next, Previous };

    SlideStepper(CallInFlight& call, platform::WindowSystem& windows, platform::Trace& trace)
        : call_(call), windows_(windows), trace_(trace) {}

    // Steps through the application object (nothing without one). A press is dropped, without
    // a call, while another call to PowerPoint waits (it would only queue behind it), while the
    // system reports PowerPoint's frame hung, and after a call timed out until the frame answers
    // again. A press that goes to PowerPoint first passes the program's right to the front on to
    // PowerPoint's process. When the step itself is turned away or times out, the second half is
    // left out: it would meet the same.
    void step(const platform::AutomationRef& application, Direction direction);

private:
    bool leftAlone(platform::WindowHandle frame);

    CallInFlight& call_;
    platform::WindowSystem& windows_;
    platform::Trace& trace_;
};
