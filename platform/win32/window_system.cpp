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
    // What MoveWindow does, posted to the window's own thread instead of sent: a program that
    // does not answer cannot keep this thread waiting.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS;
    if (!repaint) flags |= SWP_NOREDRAW;
    SetWindowPos(toHwnd(window), nullptr, left, top, width, height, flags);
}

bool Win32WindowSystem::isMinimised(platform::WindowHandle window) {
    return IsIconic(toHwnd(window)) != FALSE;
}

bool Win32WindowSystem::isMaximised(platform::WindowHandle window) {
    return IsZoomed(toHwnd(window)) != FALSE;
}

void Win32WindowSystem::restore(platform::WindowHandle window, int width, int height) {
    // The restored rectangle is in workspace coordinates; only its size changes here, so the
    // top-left stays where the window was before it was maximised.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(toHwnd(window), &placement)) {
        placement.flags = WPF_ASYNCWINDOWPLACEMENT;
        placement.showCmd = SW_SHOWNOACTIVATE;
        placement.rcNormalPosition.right = placement.rcNormalPosition.left + width;
        placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + height;
        if (SetWindowPlacement(toHwnd(window), &placement)) return;
    }
    // Refused (Wine places no other process's window): restored as it was, by a posted request
    // too; the next resize sizes it where it is then.
    ShowWindowAsync(toHwnd(window), SW_SHOWNOACTIVATE);
}

bool Win32WindowSystem::isHung(platform::WindowHandle window) {
    return IsHungAppWindow(toHwnd(window)) != FALSE;
}

}  // namespace win32
