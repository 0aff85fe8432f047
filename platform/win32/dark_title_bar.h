#pragma once
#include <windows.h>

namespace win32 {

// Asks the desktop window manager for a dark title bar, to match the dark window. Where the
// system has no such attribute (or no dwmapi at all) the title bar stays as it is.
void useDarkTitleBar(HWND window);

}  // namespace win32
