#include "platform/sim/sim_automation.h"

#include "platform/ascii_case.h"

namespace sim {

platform::AutomationRef SimAutomation::findActiveObject(const std::string& progId) {
    const auto it = installed_.find(platform::lowerAscii(progId));
    return it == installed_.end() ? nullptr : it->second;
}

void SimAutomation::install(const std::string& progId) {
    installed_.emplace(platform::lowerAscii(progId), nullptr);
}

void SimAutomation::uninstall(const std::string& progId) {
    installed_.erase(platform::lowerAscii(progId));
}

void SimAutomation::registerActive(const std::string& progId, platform::AutomationRef object) {
    installed_[platform::lowerAscii(progId)] = std::move(object);
}

void SimAutomation::revoke(const std::string& progId) {
    auto it = installed_.find(platform::lowerAscii(progId));
    if (it != installed_.end()) it->second.reset();
}

}  // namespace sim
