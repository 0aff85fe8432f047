#pragma once
#include <optional>
#include <string>

#include "platform/window_system.h"

// What a screen reader learns of a window through Active Accessibility (oleacc).
namespace probe {

struct AccessibleObject {
    std::optional<std::string> name;  // none when the object gives no name
    long role = 0;                    // ROLE_SYSTEM_...
};

// The object of the window's client area (OBJID_CLIENT), of this or another process. Raises
// platform::Error when oleacc gives none.
AccessibleObject accessibleObject(platform::WindowHandle window);

}  // namespace probe
