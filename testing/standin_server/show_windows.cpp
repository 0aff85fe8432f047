#include "testing/standin_server/show_windows.h"

#include <algorithm>

#include "platform/win32/services/com/com_error.h"
#include "platform/win32/text.h"

namespace standin {
namespace {

constexpr wchar_t frameClassName[] = L"pptFrameClass";
// Where a show's window opens, in pixels.
constexpr RECT opening{160, 120, 960, 720};
// The stand-in is not DPI aware: the system gives it 96 DPI.
constexpr double PointsPerPixel = 72.0 / 96.0;

// The show cannot be ended through its window: View.Exit ends it.
LRESULT CALLBACK showProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Takes over the window being made, before its first message, from the class's procedure.
LRESULT CALLBACK takeOver(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND)
        SetWindowLongPtrW(reinterpret_cast<HWND>(wParam),
                          GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(&showProcedure));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

ShowBounds inPoints(const RECT& r) {
    return {r.left * PointsPerPixel,
            r.top * PointsPerPixel,
            (r.right - r.left) * PointsPerPixel,
            (r.bottom - r.top) * PointsPerPixel};
}

}  // namespace

HWND ShowWindows::open(const std::string& presentation) {
    const std::wstring title = L"PowerPoint Slide Show - " + win32::widen(presentation);
    HWND window = nullptr;
    {
        const win32::Hook hook(SetWindowsHookExW(WH_CBT, &takeOver, nullptr, GetCurrentThreadId()));
        window = CreateWindowExW(0,
                                 frameClassName,
                                 title.c_str(),
                                 WS_OVERLAPPEDWINDOW,
                                 opening.left,
                                 opening.top,
                                 opening.right - opening.left,
                                 opening.bottom - opening.top,
                                 nullptr,
                                 nullptr,
                                 GetModuleHandleW(nullptr),
                                 nullptr);
    }
    if (!window)
        win32::com::raise("Cannot create the slide show's window",
                          HRESULT_FROM_WIN32(GetLastError()));
    windows_.emplace_back(window);
    ShowWindow(window, SW_SHOW);
    return window;
}

ShowBounds ShowWindows::boundsOf(std::int64_t showWindow) const {
    const auto held = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) {
        return reinterpret_cast<std::int64_t>(w.get()) == showWindow;
    });
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (held != windows_.end()) GetWindowRect(held->get(), &r);
    return inPoints(r);
}

void ShowWindows::keepOnly(const std::vector<std::int64_t>& showWindows) {
    windows_.erase(std::remove_if(windows_.begin(),
                                  windows_.end(),
                                  [&](const win32::OwnedWindow& w) {
                                      return std::find(showWindows.begin(),
                                                       showWindows.end(),
                                                       reinterpret_cast<std::int64_t>(w.get())) ==
                                             showWindows.end();
                                  }),
                   windows_.end());
}

}  // namespace standin
