#pragma once
// Vantrel's own parts, made here and nowhere else in the check, so that its press, status tick and
// sizing are exactly the program's and cannot drift from them: the slide stepper, the status
// poll and the frame sizer over the Win32 window system and automation client, as TForm1 wires
// them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/trace.h"
#include "platform/win32/services/com/win32_automation.h"
#include "platform/win32/services/com/win32_window_automation.h"
#include "platform/win32/services/win32_window_system.h"
#include "powerpoint/CallInFlight.h"
#include "powerpoint/SlideStepper.h"
#include "powerpoint/StatusPoll.h"
#include "sizing/FrameSizer.h"

namespace fieldcheck {

// What a part traced, kept for the report instead of the debugger's output.
class CollectingTrace final : public platform::Trace {
public:
    void write(const std::string& line) override { lines_.push_back(line); }
    std::vector<std::string> take();

private:
    std::vector<std::string> lines_;
};

// The poll leaves PowerPoint alone for half a second after a tick, and for a while after it was
// busy, by its clock. The check makes its ticks back to back: each reading of this clock is a
// second after the last, as the poll's timer would have it. It starts no timers.
class SecondsApart final : public platform::Clock {
public:
    void start(platform::Timer&) override {}
    void stop(platform::Timer&) override {}
    std::uint64_t now() const override { return now_ += 1000; }

private:
    mutable std::uint64_t now_ = 0;
};

class ProductParts {
public:
    ProductParts();

    // One press of the next or previous hotkey, as NextSlide and PreviousSlide make it; what
    // the stepper traced.
    std::vector<std::string> press(const platform::AutomationRef& application, bool next);
    // A status poll as the form holds one, new, so that no earlier busy tick holds it back; its
    // ticks are Timer2Timer's.
    StatusPoll newPoll();
    FrameSizer& sizer() { return sizer_; }
    // The window system the parts look for PowerPoint's frame through.
    platform::WindowSystem& windows() { return windows_; }
    // What the parts traced since this was last asked.
    std::vector<std::string> traced() { return trace_.take(); }

private:
    CollectingTrace trace_;
    win32::Win32WindowSystem windows_{trace_};
    win32::com::Win32Automation automation_;
    win32::com::Win32WindowAutomation windowAutomation_;
    SecondsApart clock_;
    CallInFlight call_;
    FrameSizer sizer_{windows_};
    SlideStepper stepper_;
};

}  // namespace fieldcheck
