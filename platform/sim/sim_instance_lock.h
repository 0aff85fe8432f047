#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/instance_lock.h"

namespace sim {

// The one-copy lock as one start of the program finds it: the system's answer, and the copy
// that runs, if any, as a later start reaches it.
class SimInstanceLock final : public platform::InstanceLock {
public:
    // runningCopy delivers the request to come back and says whether the copy's window took it;
    // copyIntegrity is the integrity level of the copy's process against this start's.
    explicit SimInstanceLock(platform::InstanceLockAnswer answer,
                             std::function<bool()> runningCopy = {},
                             platform::Integrity copyIntegrity = platform::Integrity::Same)
        : answer_(answer), runningCopy_(std::move(runningCopy)), copyIntegrity_(copyIntegrity) {}

    platform::InstanceLockAnswer claim() override;
    platform::Integrity runningCopyIntegrity() override;
    void showRunningCopy() override;

    // "claim", "integrity", "show": what the start asked, in its order.
    const std::vector<std::string>& log() const { return log_; }

private:
    platform::InstanceLockAnswer answer_;
    std::function<bool()> runningCopy_;
    platform::Integrity copyIntegrity_;
    std::vector<std::string> log_;
};

}  // namespace sim
