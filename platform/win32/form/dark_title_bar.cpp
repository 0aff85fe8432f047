#include "platform/win32/form/dark_title_bar.h"

#include "platform/win32/system_functions.h"

namespace win32 {

namespace {
// Older headers name neither value.
constexpr DWORD immersiveDarkModeAttributes[] = {20, 19};
}  // namespace

bool setDarkTitleBar(WindowAttributeSetter setAttribute, HWND window, bool dark) {
    const BOOL value = dark ? TRUE : FALSE;
    for (DWORD attribute : immersiveDarkModeAttributes)
        if (SUCCEEDED(setAttribute(window, attribute, &value, sizeof value))) return true;
    return false;
}

void useDarkTitleBar(HWND window, bool dark) {
    if (const auto setAttribute = systemFunctions().dwmSetWindowAttribute)
        setDarkTitleBar(setAttribute, window, dark);
}

}  // namespace win32
