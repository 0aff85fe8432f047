#pragma once
#include <functional>

#include "platform/automation.h"
#include "platform/trace.h"
#include "powerpoint/CallInFlight.h"

// What the two hotkeys do to PowerPoint: step the running slide show, then make sure the show is
// up. It never reports anything to the user: every failure is swallowed, and traced.
class SlideStepper {
public:
    enum class Direction { Next, Previous };

    // powerPointAnswers says whether PowerPoint's frame takes messages again, asked after a
    // call timed out (it waits a moment at most).
    SlideStepper(CallInFlight& call, platform::Trace& trace,
                 std::function<bool()> powerPointAnswers)
        : call_(call), trace_(trace), powerPointAnswers_(std::move(powerPointAnswers)) {}

    // Steps through the application object (nothing without one). A press is dropped, without
    // a call, while another call to PowerPoint waits (it would only queue behind it), and after
    // a call timed out until PowerPoint's frame answers again. When the step itself is turned
    // away or times out, the second half is left out: it would meet the same.
    void step(const platform::AutomationRef& application, Direction direction);

private:
    CallInFlight& call_;
    platform::Trace& trace_;
    std::function<bool()> powerPointAnswers_;
};
