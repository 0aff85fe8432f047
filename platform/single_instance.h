#pragma once
#include <functional>

#include "platform/trace.h"

namespace platform {

// What the system answered a start that asked for the session's one-copy lock.
enum class InstanceLockAnswer {
    Created,        // no copy held it; this one does now
    AlreadyExists,  // a copy that this one may open holds it
    AccessDenied,   // a copy holds it that this one may not open: one run as administrator
    Failed,         // no lock to be had (another kind of object took the name, say)
};

// The session's one-copy lock, and the way to the copy that holds it. It is asked before any
// other service exists, so it is no part of Platform.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Asks once; a lock this start created is held until the object ends.
    virtual InstanceLockAnswer claim() = 0;
    // Lets the running copy take the foreground and asks its main window to come back, waiting
    // a little for a copy that is still making its window. Raises platform::Error when no
    // window of it took the request (none there, or the system kept the request from it).
    virtual void showRunningCopy() = 0;
};

// Whether a start that got the answer is the first copy of the session. A lock that could not
// be had tells nothing, and running beats refusing to run; a lock this start may not open is
// held by another copy all the same.
bool isFirstCopy(InstanceLockAnswer answer);

// A start of the program: runs it when this is the first copy and returns its exit code;
// otherwise asks the copy that runs to come back and returns 0 without making a window.
int runAsOnlyCopy(InstanceLock& lock, Trace& trace, const std::function<int()>& program);

}  // namespace platform
