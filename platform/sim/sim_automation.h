#pragma once
#include <map>
#include <string>

#include "platform/automation.h"

namespace sim {

// Installed program identifiers and the running-object table; identifiers ignore case.
class SimAutomation : public platform::Automation {
public:
    platform::AutomationRef findActiveObject(const std::string& progId) override;

    void install(const std::string& progId);
    void uninstall(const std::string& progId);
    // Installs the identifier if needed and registers the running object.
    void registerActive(const std::string& progId, platform::AutomationRef object);
    void revoke(const std::string& progId);

private:
    std::map<std::string, platform::AutomationRef> installed_;  // null while not running
};

}  // namespace sim
