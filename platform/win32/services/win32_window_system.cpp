#include "platform/win32/services/win32_window_system.h"

#include <string>

#include <windows.h>

#include "platform/win32/handles.h"
#include "platform/win32/services/integrity.h"
#include "platform/win32/system_error.h"
#include "platform/win32/text.h"

namespace win32 {

namespace {

HWND toHwnd(platform::WindowHandle window) { return reinterpret_cast<HWND>(window); }

struct DescendantSearch {
    std::wstring className;
    HWND found = nullptr;
};

// A window's class name, read from the system's own records: the window is sent nothing. Empty
// when it cannot be read.
std::wstring classOf(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return length > 0 ? std::wstring(name, static_cast<std::size_t>(length)) : std::wstring();
}

BOOL CALLBACK matchClass(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<DescendantSearch*>(search);
    const std::wstring name = classOf(window);
    if (name.empty() || name != s->className) return TRUE;
    s->found = window;
    return FALSE;
}

// What a trace line calls a window: by its class, which asks the window nothing.
std::string windowOfClass(HWND window) {
    const std::wstring name = classOf(window);
    if (name.empty()) return "a window of unknown class";
    return "a window of class \"" + narrow(name) + "\"";
}

}  // namespace

// The error is taken before the class name is read, which may change it.
void Win32WindowSystem::traceFailure(const std::string& action, platform::WindowHandle window,
                                     const std::string& after, const char* call) {
    const DWORD code = GetLastError();
    trace_.write(
        errorText(action + windowOfClass(toHwnd(window)) + after + " (" + call + ")", code));
}

platform::WindowHandle Win32WindowSystem::findTopLevelWindow(const std::string& className) {
    return reinterpret_cast<platform::WindowHandle>(FindWindowW(widen(className).c_str(), nullptr));
}

// EnumChildWindows goes through the children's children too.
platform::WindowHandle Win32WindowSystem::findDescendantWindow(platform::WindowHandle ancestor,
                                                               const std::string& className) {
    DescendantSearch search{widen(className)};
    EnumChildWindows(toHwnd(ancestor), &matchClass, reinterpret_cast<LPARAM>(&search));
    return reinterpret_cast<platform::WindowHandle>(search.found);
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
    if (!SetWindowPos(toHwnd(window), nullptr, left, top, width, height, flags))
        traceFailure("Sizing ", window, "", "SetWindowPos");
}

bool Win32WindowSystem::isVisible(platform::WindowHandle window) {
    return IsWindowVisible(toHwnd(window)) != FALSE;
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
    traceFailure("Restoring ", window, "", "SetWindowPlacement");
    if (!ShowWindowAsync(toHwnd(window), SW_SHOWNOACTIVATE))
        traceFailure("Restoring ", window, "", "ShowWindowAsync");
}

bool Win32WindowSystem::isHung(platform::WindowHandle window) {
    return IsHungAppWindow(toHwnd(window)) != FALSE;
}

bool Win32WindowSystem::answers(platform::WindowHandle window, unsigned timeoutMs) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(
               toHwnd(window), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

platform::Integrity Win32WindowSystem::integrityOf(platform::WindowHandle window) {
    return win32::integrityOf(toHwnd(window));
}

void Win32WindowSystem::allowForeground(platform::WindowHandle window) {
    DWORD processId = 0;
    if (!GetWindowThreadProcessId(toHwnd(window), &processId) || !processId) return;
    if (!AllowSetForegroundWindow(processId))
        traceFailure(
            "Letting the process of ", window, " come to the front", "AllowSetForegroundWindow");
}

}  // namespace win32
