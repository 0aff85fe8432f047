#include "platform/win32/form/extended_keys.h"

#include <windows.h>

namespace win32 {

bool isExtendedKey(std::uint16_t virtualKey) {
    switch (virtualKey) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_INSERT:
        case VK_DELETE:
        case VK_DIVIDE:
        case VK_NUMLOCK:
        case VK_CANCEL:  // Ctrl+Break
        case VK_SNAPSHOT:
        case VK_LWIN:
        case VK_RWIN:
        case VK_APPS:
        case VK_RCONTROL:
        case VK_RMENU:
        case VK_SLEEP: return true;
        default: break;
    }
    // Browser, volume, media and launch keys.
    return virtualKey >= VK_BROWSER_BACK && virtualKey <= VK_LAUNCH_APP2;
}

}  // namespace win32
