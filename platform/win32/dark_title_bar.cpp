#include "platform/win32/dark_title_bar.h"

#include "platform/win32/handles.h"

namespace win32 {

namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE, Windows 10 20H1 and later; older headers do not name it.
constexpr DWORD immersiveDarkModeAttribute = 20;
using DwmSetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

}  // namespace

void useDarkTitleBar(HWND window) {
    // Loaded at run time: the program must also start where dwmapi.dll is missing.
    const Module dwmapi(LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!dwmapi) return;
    const auto setAttribute = reinterpret_cast<DwmSetWindowAttributeFunction>(
        reinterpret_cast<void*>(GetProcAddress(dwmapi.get(), "DwmSetWindowAttribute")));
    if (!setAttribute) return;
    const BOOL dark = TRUE;
    setAttribute(window, immersiveDarkModeAttribute, &dark, sizeof dark);
}

}  // namespace win32
