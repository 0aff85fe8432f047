#pragma once
#include "platform/window_system.h"

namespace platform {

// What the system answered a start that asked for the session's one-copy lock.
enum class InstanceLockAnswer {
    Created,        // no copy held it; this one does now
    AlreadyExists,  // a copy that this one may open holds it
    AccessDenied,   // a copy holds it that this one may not open: one run as administrator
    Failed,         // no lock to be had (another kind of object took the name, say)
};

// The session's one-copy lock, and the way to the copy that holds it. It is asked before any
// other service exists, so it is no part of Platform. The running copy is known by its main
// window, which carries a mark only this program sets.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Asks once; a lock this start created is held until the object ends.
    virtual InstanceLockAnswer claim() = 0;
    // The integrity level of the running copy's process against this start's, waiting a little
    // for a copy that is still making its window; Same where it cannot be told, or when no
    // window of it is found.
    virtual Integrity runningCopyIntegrity() = 0;
    // Lets the running copy take the foreground and asks its main window to come back, waiting
    // a little for a copy that is still making its window. Raises platform::Error when no
    // window of it took the request (none there, or the system kept the request from it).
    virtual void showRunningCopy() = 0;
};

}  // namespace platform
