#include "testing/field_check/win32/window_search.h"

#include <dwmapi.h>

#include "platform/win32/text.h"
#include "testing/field_check/report/figures.h"
#include "testing/probe/ui_probe.h"

namespace fieldcheck {
namespace {

// Class names compare as the system compares them, without regard to case: a window made as
// "STATIC" is of the class "Static".
bool isClass(HWND window, const std::wstring& className) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return CompareStringOrdinal(name, -1, className.c_str(), -1, TRUE) == CSTR_EQUAL;
}

struct Search {
    DWORD processId;
    std::wstring className;
    HWND frame;
    HWND found;
};

BOOL CALLBACK matchClass(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<Search*>(search);
    if (processOf(window) != s->processId || !isClass(window, s->className)) return TRUE;
    s->found = window;
    return FALSE;
}

// A visible window of the process other than its frame: of the dialog class (`frame` null), or
// a captioned one its frame owns.
BOOL CALLBACK matchModal(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<Search*>(search);
    if (processOf(window) != s->processId || !IsWindowVisible(window)) return TRUE;
    const bool dialog = isClass(window, L"#32770");
    const bool owned = s->frame && window != s->frame && GetWindow(window, GW_OWNER) == s->frame &&
                       (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    if (s->frame ? !owned : !dialog) return TRUE;
    s->found = window;
    return FALSE;
}

BOOL CALLBACK collectShown(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<std::pair<DWORD, std::vector<HWND>>*>(search);
    if (processOf(window) == s->first && IsWindowVisible(window)) s->second.push_back(window);
    return TRUE;
}

BOOL CALLBACK collectClass(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<std::pair<std::wstring, std::vector<HWND>>*>(search);
    if (isClass(window, s->first)) s->second.push_back(window);
    return TRUE;
}

}  // namespace

DWORD processOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

HWND topLevelWindowOf(DWORD processId, const wchar_t* className) {
    Search search{processId, className, nullptr, nullptr};
    EnumWindows(&matchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> topLevelWindowsOf(DWORD processId) {
    std::pair<DWORD, std::vector<HWND>> search{processId, {}};
    EnumWindows(&collectShown, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

std::string windowText(HWND window) {
    return hexText(reinterpret_cast<std::uintptr_t>(window)) + " \"" +
           probe::className(reinterpret_cast<probe::Window>(window)) + "\" \"" + textOf(window) +
           "\"";
}

std::vector<HWND> descendantsOfClass(HWND parent, const wchar_t* className) {
    std::pair<std::wstring, std::vector<HWND>> search{className, {}};
    EnumChildWindows(parent, &collectClass, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

HWND modalWindowOf(DWORD processId, HWND frame) {
    // A dialog first; a captioned window the frame owns only where there is none.
    Search dialogs{processId, {}, nullptr, nullptr};
    EnumWindows(&matchModal, reinterpret_cast<LPARAM>(&dialogs));
    if (dialogs.found || !frame) return dialogs.found;
    Search owned{processId, {}, frame, nullptr};
    EnumWindows(&matchModal, reinterpret_cast<LPARAM>(&owned));
    return owned.found;
}

std::string textOf(HWND window, std::chrono::milliseconds timeout) {
    wchar_t text[512] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window,
                             WM_GETTEXT,
                             sizeof text / sizeof text[0],
                             reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG | SMTO_BLOCK,
                             static_cast<UINT>(timeout.count()),
                             &copied))
        return {};
    return win32::narrow(text);
}

platform::Rect rectOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

VisibleFrame visibleFrameOf(HWND window) {
    RECT r{};
    VisibleFrame frame;
    frame.hr = DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &r, sizeof r);
    if (SUCCEEDED(frame.hr)) frame.rect = {r.left, r.top, r.right, r.bottom};
    return frame;
}

}  // namespace fieldcheck
