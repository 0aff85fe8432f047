#pragma once
#include "platform/trace.h"

namespace platform {

// The messages that other programs send to the main window: the shell's when Explorer starts
// again ("TaskbarCreated"), a later start's request to come back, and the notification icon's
// events.
enum class OutsideMessage { TaskbarCreated, ShowInstance, TrayCallback };

// What a trace line calls the message.
const char* describe(OutsideMessage message);

// The main window's side of the system's privilege isolation: a copy run as administrator
// receives no registered message and none above WM_USER from a program of lower integrity (the
// shell, a later start that is not elevated) unless it lets that message through.
class WindowMessageFilter {
public:
    virtual ~WindowMessageFilter() = default;
    // Lets the message reach the main window from programs of any integrity level. Raises
    // platform::Error, naming the call and the system's reason, when the system refuses or the
    // main window does not exist yet.
    virtual void allowFromLowerIntegrity(OutsideMessage message) = 0;
};

// Lets every outside message through, once the main window exists. A refusal is traced and
// nothing is shown: the copy still hears the programs of its own integrity level.
void allowOutsideMessages(WindowMessageFilter& filter, Trace& trace);

}  // namespace platform
