// The two hotkeys' commands: step the running slide show, then make sure the show is up.
// They never report anything.
#include "app/Unit1.h"
#include "platform/errors.h"
#include "powerpoint/PowerPointCall.h"

namespace {

// Every intermediate object is a local reference, released when the step returns.
void step(const platform::AutomationRef& application, const char* direction) {
    if (!application) return;
    try {
        application->getObject("ActivePresentation")
            ->getObject("SlideShowWindow")
            ->getObject("View")
            ->call(direction);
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

}  // namespace

// Run inside a wait for PowerPoint's answer, a press would only queue behind the call that does
// not return; it is dropped instead.
void TForm1::NextSlide() {
    if (callingPowerPoint_) return;
    const PowerPointCall calling(callingPowerPoint_);
    step(PowerPointApp, "next");
}

void TForm1::PreviousSlide() {
    if (callingPowerPoint_) return;
    const PowerPointCall calling(callingPowerPoint_);
    step(PowerPointApp, "previous");
}
