#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/geometry.h"
#include "platform/window_system.h"
#include "testing/probe/child_process.h"

namespace standin {

// Runs PowerPointStandIn.exe with arguments as a probe::ChildProcess, which kills it when this
// object (or the whole test process) goes away, and waits until that very process is the
// running "PowerPoint.Application" (with --late-table-entry: until its document window hands out
// its application). What the stand-in registered is removed once it has ended.
// The calling thread needs a win32::com::ComApartment. The header names no Windows type, so tests
// can use it as they are.
class StandInLauncher {
public:
    using Milliseconds = std::chrono::milliseconds;
    static constexpr Milliseconds defaultStartTimeout{10000};

    StandInLauncher(const std::string& exePath, const std::vector<std::string>& args,
                    Milliseconds startTimeout = defaultStartTimeout);
    // Makes the stand-in quit(), or kills it when it does not end in time.
    ~StandInLauncher();
    StandInLauncher(const StandInLauncher&) = delete;
    StandInLauncher& operator=(const StandInLauncher&) = delete;

    // The server's application object, attached at start through the running-object table (or
    // its document window);
    // null once closeByUser() has let go of it.
    const platform::AutomationRef& application() const { return application_; }
    // Its control object (get "StandIn"), taken at start: it answers while the stand-in turns
    // PowerPoint's calls away, which would turn away that get too. A control object does not
    // keep a closed stand-in alive.
    const platform::AutomationRef& control() const { return control_; }
    unsigned long processId() const;
    // The server's "pptFrameClass" window, shown or hidden; 0 once it is gone.
    platform::WindowHandle frame() const;
    // Its screen rectangle; all zero when there is no frame.
    platform::Rect frameRect() const;
    bool frameMaximised() const;
    // The system reports the frame's thread as not responding (IsHungAppWindow).
    bool frameHung() const;
    bool running() const;

    // What its user does: this launcher lets go of the application object, then WM_CLOSE to the
    // frame. The stand-in hides and leaves the running-object table, and ends once no other
    // program holds its application object. Returns at once.
    void closeByUser();
    // closeByUser(), then waits for the process to end. True when it ended so; false when other
    // programs still held it when the time was up and it was made to quit().
    bool close(Milliseconds timeout = defaultStartTimeout);
    // The stand-in ends at once, whoever holds it; their objects fail from then on. Raises
    // platform::Error if it does not end in time (it is killed then).
    void quit(Milliseconds timeout = Milliseconds(5000));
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
    platform::AutomationRef control_;
};

}  // namespace standin
