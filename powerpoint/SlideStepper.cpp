#include "powerpoint/SlideStepper.h"

#include "platform/errors.h"
#include "powerpoint/PowerPointFrame.h"

// Every intermediate object is a local reference, released when the step returns.
void SlideStepper::step(const platform::AutomationRef& application, Direction direction) {
    if (call_.underway() || !application) return;
    const platform::WindowHandle frame = findPowerPointFrame(windows_);
    if (leftAlone(frame)) return;
    // The show Run starts is a window of PowerPoint's process, which the foreground rules may
    // keep behind the window the presenter was in. The press gave this program the right to the
    // front, and the next input that goes elsewhere (the keys' release into that window) takes it
    // away again: it is passed on at once, before the calls take their time.
    if (frame) windows_.allowForeground(frame);
    const CallInFlight::Scope calling(call_);
    const char* const move = direction == Direction::Next ? "next" : "previous";
    try {
        application->getObject("ActivePresentation")
            ->getObject("SlideShowWindow")
            ->getObject("View")
            ->call(move);
        call_.answered();
    } catch (const platform::AutomationError& error) {
        call_.failed(error);
        trace_.write(std::string("Slide step '") + move + "': " + error.what());
        if (error.busy()) return;
        // No show is running yet: the steps below start it.
    } catch (const platform::Error& error) {
        trace_.write(std::string("Slide step '") + move + "': " + error.what());
    }
    try {
        application->put("Visible", platform::Variant::boolean(true));
        application->getObject("ActivePresentation")->getObject("SlideShowSettings")->call("Run");
        call_.answered();
    } catch (const platform::AutomationError& error) {
        // PowerPoint has gone or has no presentation: nothing to do.
        call_.failed(error);
        trace_.write(std::string("Slide show start: ") + error.what());
    } catch (const platform::Error& error) {
        trace_.write(std::string("Slide show start: ") + error.what());
    }
}

// PowerPoint's automation and its frame share one thread: a frame that does not take messages
// means a call that would wait the whole timeout. After a timeout the frame is asked, which
// also sees a frame that stopped too lately to be reported hung yet; before one, the system's
// report alone, which costs no wait.
bool SlideStepper::leftAlone(platform::WindowHandle frame) {
    if (call_.stuck()) {
        if (frameAnswers(windows_, frame)) return false;
        trace_.write("Slide step left out: PowerPoint has not answered since a call timed out");
        return true;
    }
    if (!frame || !windows_.isHung(frame)) return false;
    trace_.write("Slide step left out: the system reports PowerPoint as not responding");
    return true;
}
