#include "app/OnlyCopy.h"

#include "platform/errors.h"

using platform::InstanceLockAnswer;

namespace {

// The start as administrator was meant to reach a PowerPoint run so; the copy that runs cannot,
// and only its user can end it without losing what it holds unsaved. Its window comes back once
// the box is closed, so that it is at hand.
const char* const ElevatedBesideCopyText =
    "Vantrel is already running, without administrator rights. To run it as administrator, "
    "first exit that copy: close its window, or choose \"Exit\" in its notification icon's "
    "menu. Then start Vantrel as administrator again. Its window comes back when you close this "
    "message.";

// Whether a start that got the answer is the first copy of the session. A lock that could not
// be had tells nothing, and running beats refusing to run; a lock this start may not open is
// held by another copy all the same.
bool isFirstCopy(InstanceLockAnswer answer) {
    return answer == InstanceLockAnswer::Created || answer == InstanceLockAnswer::Failed;
}

}  // namespace

int runAsOnlyCopy(platform::InstanceLock& lock, platform::Trace& trace,
                  const std::function<void(const std::string& text)>& tellUser,
                  const std::function<int()>& program) {
    const InstanceLockAnswer answer = lock.claim();
    if (answer == InstanceLockAnswer::Failed)
        trace.write("The one-copy lock could not be had; this copy runs without it");
    if (isFirstCopy(answer)) return program();
    if (answer == InstanceLockAnswer::AccessDenied) {
        trace.write(
            "Another copy runs with rights this one lacks (as administrator, or as another "
            "user); this start asks it to come back and ends");
    } else if (lock.runningCopyIntegrity() == platform::Integrity::Lower) {
        trace.write(
            "Another copy runs without the rights this one has (as administrator); this start "
            "tells its user, asks it to come back and ends");
        tellUser(ElevatedBesideCopyText);
    }
    try {
        lock.showRunningCopy();
    } catch (const platform::Error& refused) {
        trace.write(std::string("Another copy runs, and did not take the request to come back: ") +
                    refused.what());
    }
    return 0;
}
