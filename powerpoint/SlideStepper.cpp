#include "powerpoint/SlideStepper.h"

#include "platform/errors.h"
#include "platform/powerpoint_frame.h"

// Every intermediate object is a local reference, released when the step returns.
void SlideStepper::step(const platform::AutomationRef& application, Direction direction) {
    if (call_.underway() || !application) return;
    const platform::WindowHandle frame = platform::findPowerPointFrame(windows_);
    if (leftAlone(frame)) return;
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
        const platform::AutomationRef settings =
            application->getObject("ActivePresentation")->getObject("SlideShowSettings");
        // The show Run starts is a window of PowerPoint's process, which the foreground rules
        // may keep behind the window the presenter was in: the press gave this program the
        // right to the front, and it passes it on.
        if (frame) windows_.allowForeground(frame);
        settings->call("Run");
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
        if (platform::frameAnswers(windows_, frame)) return false;
        trace_.write("Slide step left out: PowerPoint has not answered since a call timed out");
        return true;
    }
    if (!frame || !windows_.isHung(frame)) return false;
    trace_.write("Slide step left out: the system reports PowerPoint as not responding");
    return true;
}
