#include "testing/field_check/win32/focus_window.h"

namespace fieldcheck {
namespace {

constexpr wchar_t ClassName[] = L"VantrelFieldCheckFocus";

WNDCLASSEXW description() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = ClassName;
    return windowClass;
}

}  // namespace

FocusWindow::FocusWindow()
    : class_(description()),
      window_(CreateWindowExW(0, ClassName, L"Vantrel field check: the focus is here for a moment",
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 480, 120, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr)) {}

}  // namespace fieldcheck
