#pragma once
#include <windows.h>

namespace win32 {

// Sets one attribute of a window as DwmSetWindowAttribute does.
using WindowAttributeSetter = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

// Asks the desktop window manager for a dark title bar, to match the dark window, or for the
// usual one again (with high contrast the theme's title bar must show). Where the system has
// no such attribute (or no dwmapi at all) the title bar stays as it is.
void useDarkTitleBar(HWND window, bool dark);

// The attribute is DWMWA_USE_IMMERSIVE_DARK_MODE, 20 since Windows 10 20H1 and 19 on the builds
// before it: the first the setter takes. False if it takes neither.
bool setDarkTitleBar(WindowAttributeSetter setAttribute, HWND window, bool dark);

}  // namespace win32
