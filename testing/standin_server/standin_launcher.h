#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/geometry.h"
#include "platform/window_system.h"
#include "testing/win32/child_process.h"

namespace win32 {

// Runs PowerPointStandIn.exe with arguments as a probe::ChildProcess, which kills it when this
// object (or the whole test process) goes away, and waits until that very process is the
// running "PowerPoint.Application". What the stand-in registered is removed once it has ended.
// The calling thread needs a ComApartment. The header names no Windows type, so tests can use
// it as they are.
class StandInLauncher {
public:
    using Milliseconds = std::chrono::milliseconds;
    static constexpr Milliseconds defaultStartTimeout{10000};

    StandInLauncher(const std::string& exePath, const std::vector<std::string>& args,
                    Milliseconds startTimeout = defaultStartTimeout);
    // Closes the frame window, or kills the process when it does not end in time.
    ~StandInLauncher();
    StandInLauncher(const StandInLauncher&) = delete;
    StandInLauncher& operator=(const StandInLauncher&) = delete;

    // The server's application object, attached through the running-object table at start.
    const platform::AutomationRef& application() const { return application_; }
    unsigned long processId() const;
    // The server's "pptFrameClass" window; 0 once it is gone.
    platform::WindowHandle frame() const;
    // Its screen rectangle; all zero when there is no frame.
    platform::Rect frameRect() const;
    bool running() const;

    // WM_CLOSE to the frame, then waits for the process to end; raises platform::Error if
    // it does not (the process is killed then).
    void close(Milliseconds timeout = defaultStartTimeout);
    // Ends the process at once, as a crash would.
    void kill();

private:
    // Whatever the stand-in registered goes once it has ended, also when it was killed or the
    // test failed: made first, so it is the last to go.
    struct RegistrationCleanup {
        ~RegistrationCleanup();
    };

    RegistrationCleanup cleanup_;
    probe::ChildProcess process_;
    platform::AutomationRef application_;
};

}  // namespace win32
