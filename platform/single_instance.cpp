#include "platform/single_instance.h"

#include <string>

#include "platform/errors.h"

namespace platform {

bool isFirstCopy(InstanceLockAnswer answer) {
    return answer == InstanceLockAnswer::Created || answer == InstanceLockAnswer::Failed;
}

int runAsOnlyCopy(InstanceLock& lock, Trace& trace, const std::function<int()>& program) {
    const InstanceLockAnswer answer = lock.claim();
    if (answer == InstanceLockAnswer::Failed)
        trace.write("The one-copy lock could not be had; this copy runs without it");
    if (isFirstCopy(answer)) return program();
    if (answer == InstanceLockAnswer::AccessDenied)
        trace.write(
            "Another copy runs with rights this one lacks (as administrator, or as another "
            "user); this start asks it to come back and ends");
    try {
        lock.showRunningCopy();
    } catch (const Error& refused) {
        trace.write(std::string("Another copy runs, and did not take the request to come back: ") +
                    refused.what());
    }
    return 0;
}

}  // namespace platform
