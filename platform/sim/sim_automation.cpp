#include "platform/sim/sim_automation.h"

#include "platform/errors.h"
#include "platform/standin/ascii_case.h"

namespace sim {

using standin::lowerAscii;

platform::AutomationRef SimAutomation::getActiveObject(const std::string& progId) {
    ++attaches_;
    auto it = installed_.find(lowerAscii(progId));
    if (it == installed_.end())
        throw platform::AutomationError("Invalid class string: " + progId + " is not installed");
    if (!it->second)
        throw platform::AutomationError("Operation unavailable: " + progId + " is not running");
    return it->second;
}

platform::AutomationRef SimAutomation::findActiveObject(const std::string& progId) {
    ++attaches_;
    const auto it = installed_.find(lowerAscii(progId));
    return it == installed_.end() ? nullptr : it->second;
}

void SimAutomation::install(const std::string& progId) { installed_.emplace(lowerAscii(progId), nullptr); }

void SimAutomation::uninstall(const std::string& progId) { installed_.erase(lowerAscii(progId)); }

void SimAutomation::registerActive(const std::string& progId, platform::AutomationRef object) {
    installed_[lowerAscii(progId)] = std::move(object);
}

void SimAutomation::revoke(const std::string& progId) {
    auto it = installed_.find(lowerAscii(progId));
    if (it != installed_.end()) it->second.reset();
}

}  // namespace sim
