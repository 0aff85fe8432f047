#include "platform/win32/dark_title_bar.h"

#include "platform/win32/handles.h"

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
    // Loaded at run time: the program must also start where dwmapi.dll is missing.
    const Module dwmapi(LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!dwmapi) return;
    const auto setAttribute = reinterpret_cast<WindowAttributeSetter>(
        reinterpret_cast<void*>(GetProcAddress(dwmapi.get(), "DwmSetWindowAttribute")));
    if (setAttribute) setDarkTitleBar(setAttribute, window, dark);
}

}  // namespace win32
