#pragma once
#include "platform/automation.h"

namespace win32::com {

// Attaches to running programs through the running-object table. Needs a COM apartment on
// the calling thread (ComApartment).
class Win32Automation final : public platform::Automation {
public:
    platform::AutomationRef findActiveObject(const std::string& progId) override;
};

}  // namespace win32::com
