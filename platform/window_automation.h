#pragma once
#include "platform/automation.h"
#include "platform/window_system.h"

namespace platform {

// The automation objects that other programs' windows hand out: a window that offers its
// program's own object model answers WM_GETOBJECT with OBJID_NATIVEOM, whether or not the
// program is in the running-object table.
class WindowAutomation {
public:
    virtual ~WindowAutomation() = default;
    // The object the window hands out, late-bound; null when it hands out none or does not
    // answer within the time. Waits for the window's thread no longer than that, and not at all
    // when the system reports it hung. Taking an object it did hand out may fail: that raises
    // AutomationError.
    virtual AutomationRef nativeObjectModel(WindowHandle window, unsigned timeoutMs) = 0;
};

}  // namespace platform
