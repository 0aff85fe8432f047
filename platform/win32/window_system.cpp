#include "platform/win32/window_system.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace win32 {

namespace {
HWND toHwnd(platform::WindowHandle window) { return reinterpret_cast<HWND>(window); }
}  // namespace

platform::WindowHandle Win32WindowSystem::findTopLevelWindow(const std::string& className) {
    return reinterpret_cast<platform::WindowHandle>(FindWindowW(widen(className).c_str(), nullptr));
}

platform::Rect Win32WindowSystem::windowRect(platform::WindowHandle window) {
    RECT r{};
    if (!GetWindowRect(toHwnd(window), &r)) return {};
    return {r.left, r.top, r.right, r.bottom};
}

void Win32WindowSystem::moveWindow(platform::WindowHandle window, int left, int top, int width,
                                   int height, bool repaint) {
    MoveWindow(toHwnd(window), left, top, width, height, repaint ? TRUE : FALSE);
}

bool Win32WindowSystem::isMinimised(platform::WindowHandle window) {
    return IsIconic(toHwnd(window)) != FALSE;
}

}  // namespace win32
