#include "platform/sim/sim_instance_lock.h"

#include "platform/errors.h"

namespace sim {

platform::InstanceLockAnswer SimInstanceLock::claim() {
    log_.emplace_back("claim");
    return answer_;
}

platform::Integrity SimInstanceLock::runningCopyIntegrity() {
    log_.emplace_back("integrity");
    return copyIntegrity_;
}

void SimInstanceLock::showRunningCopy() {
    log_.emplace_back("show");
    if (!runningCopy_) throw platform::Error("no window of the running copy was found");
    if (!runningCopy_())
        throw platform::Error(
            "Asking the running copy to come back (PostMessageW) failed: "
            "Access is denied. (error 5)");
}

}  // namespace sim
