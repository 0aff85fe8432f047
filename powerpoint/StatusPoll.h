#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/trace.h"
#include "platform/window_automation.h"
#include "platform/window_system.h"
#include "powerpoint/CallInFlight.h"

// Once a second: attach to PowerPoint afresh (through the running-object table, or else through
// its document windows) and read which PowerPoint runs and which presentation is open. It leaves
// PowerPoint alone while another call waits, for a while after PowerPoint was busy or did not
// answer in time, after a call timed out for as long as PowerPoint's frame does not answer, and
// while the frame of a PowerPoint outside the table does not answer. A failure is traced, once
// while it lasts, and which window gave PowerPoint, once.
class StatusPoll {
public:
    enum class Outcome {
        Skipped,   // PowerPoint was not asked: the display stays as it is
        Found,     // PowerPoint with a presentation
        NotFound,  // no PowerPoint, no presentation, or a call failed: the display resets
        Busy,      // PowerPoint runs but turned the call away or did not answer in time
    };
    struct Tick {
        Outcome outcome = Outcome::Skipped;
        // The status line to show, every text of it composed here. Found: "Found <name> -
        // (Version <version>, build <build>, <release>)". Busy: the last Found line with what
        // keeps PowerPoint from answering, or that alone. NotFound: "Please start PowerPoint!",
        // or what keeps a PowerPoint that runs out of reach.
        std::string statusLine;
        // Found: "<name> (<count> slides)", when it differs from the one shown.
        std::optional<std::string> presentationLine;
    };

    StatusPoll(platform::Automation& automation, platform::WindowAutomation& windowAutomation,
               platform::WindowSystem& windows, platform::Clock& clock, CallInFlight& call,
               platform::Trace& trace)
        : automation_(automation),
          windowAutomation_(windowAutomation),
          windows_(windows),
          clock_(clock),
          call_(call),
          trace_(trace) {}

    // One tick. application is the program's reference to PowerPoint: replaced at every attach,
    // released when PowerPoint is gone, kept when a call fails and while PowerPoint's frame does
    // not answer. shownPresentation is the presentation line the window shows now.
    Tick tick(platform::AutomationRef& application, const std::string& shownPresentation);

private:
    // What the way through PowerPoint's frame came to.
    struct Way {
        platform::AutomationRef application;  // null when none was reached
        std::string notFoundLine;             // then the status line that says why
        bool frameStopped = false;            // a shown frame whose thread takes no message
    };

    Tick ask(platform::AutomationRef& application, const std::string& shownPresentation);
    Tick letGo(platform::AutomationRef& application, const std::string& statusLine);
    std::string busyLine(bool timedOut) const;
    Way throughWindow();
    platform::AutomationRef fromDocumentWindows(platform::WindowHandle frame);
    void traceFailure(const std::string& failure);
    void traceWay(const std::string& way);
    static std::string presentationLine(const platform::AutomationRef& application);

    platform::Automation& automation_;
    platform::WindowAutomation& windowAutomation_;
    platform::WindowSystem& windows_;
    platform::Clock& clock_;
    CallInFlight& call_;
    platform::Trace& trace_;
    std::string lastFound_;    // the status line of the last tick that found PowerPoint
    std::string lastFailure_;  // traced already
    // How the last tick that reached PowerPoint through its window did it, traced already;
    // empty when it was reached otherwise, or not at all.
    std::string reachedThrough_;
    std::uint64_t lastTickEnd_ = 0;
    std::uint64_t quietUntil_ = 0;
    std::uint64_t backOffMs_ = 0;
};
