#pragma once
#include "platform/window_automation.h"

namespace win32::com {

// The object model a window of another program hands out (WM_GETOBJECT with OBJID_NATIVEOM).
// Needs a COM apartment on the calling thread (ComApartment).
class Win32WindowAutomation final : public platform::WindowAutomation {
public:
    platform::AutomationRef nativeObjectModel(platform::WindowHandle window,
                                              unsigned timeoutMs) override;
};

}  // namespace win32::com
