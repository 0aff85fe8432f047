#include "powerpoint/SlideStepper.h"

#include "platform/errors.h"

// Every intermediate object is a local reference, released when the step returns.
void SlideStepper::step(const platform::AutomationRef& application, Direction direction) {
    if (call_.underway() || !application) return;
    const CallInFlight::Scope calling(call_);
    try {
        application->getObject("ActivePresentation")
            ->getObject("SlideShowWindow")
            ->getObject("View")
            ->call(direction == Direction::Next ? "next" : "previous");
    } catch (const platform::Error&) {
        // No show is running yet: the steps below start it.
    }
    try {
        application->put("Visible", platform::Variant::boolean(true));
        application->getObject("ActivePresentation")->getObject("SlideShowSettings")->call("Run");
    } catch (const platform::Error&) {
        // PowerPoint has gone or has no presentation: nothing to do.
    }
}
