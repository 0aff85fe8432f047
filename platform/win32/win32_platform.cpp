#include "platform/win32/win32_platform.h"

#include <commctrl.h>

namespace win32 {

Win32Platform::CommonControls::CommonControls() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_HOTKEY_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
}

Win32Platform::Win32Platform()
    : platform_{application_,
                windows_,
                shell_,
                profile_,
                automation_,
                windowAutomation_,
                hotkeys_,
                clock_,
                tray_,
                host_,
                trace_,
                messageFilter_,
                keyboard_} {}

}  // namespace win32
