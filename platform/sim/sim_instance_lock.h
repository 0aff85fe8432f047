#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/single_instance.h"

namespace sim {

// The one-copy lock as one start of the program finds it: the system's answer, and the copy
// that runs, if any, as a later start reaches it.
class SimInstanceLock final : public platform::InstanceLock {
public:
    // runningCopy delivers the request to come back and says whether the copy's window took it.
    explicit SimInstanceLock(platform::InstanceLockAnswer answer,
                             std::function<bool()> runningCopy = {})
        : answer_(answer), runningCopy_(std::move(runningCopy)) {}

    platform::InstanceLockAnswer claim() override;
    void showRunningCopy() override;

    // "claim", "show": what the start asked, in its order.
    const std::vector<std::string>& log() const { return log_; }

private:
    platform::InstanceLockAnswer answer_;
    std::function<bool()> runningCopy_;
    std::vector<std::string> log_;
};

}  // namespace sim
