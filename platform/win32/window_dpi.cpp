#include "platform/win32/window_dpi.h"

#include "platform/win32/screen_dpi.h"

namespace win32 {

namespace {

// Windows 10 1607 and later; looked up at run time so the program still starts without them.
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

struct DpiFunctions {
    GetDpiForWindowFunction getDpiForWindow = nullptr;
    AdjustWindowRectExForDpiFunction adjustWindowRectExForDpi = nullptr;
    GetSystemMetricsForDpiFunction getSystemMetricsForDpi = nullptr;

    DpiFunctions() {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        if (!user32) return;
        getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
            reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
        adjustWindowRectExForDpi = reinterpret_cast<AdjustWindowRectExForDpiFunction>(
            reinterpret_cast<void*>(GetProcAddress(user32, "AdjustWindowRectExForDpi")));
        getSystemMetricsForDpi = reinterpret_cast<GetSystemMetricsForDpiFunction>(
            reinterpret_cast<void*>(GetProcAddress(user32, "GetSystemMetricsForDpi")));
    }
};

const DpiFunctions& dpiFunctions() {
    static const DpiFunctions functions;
    return functions;
}

}  // namespace

int windowDpi(HWND window) {
    const DpiFunctions& functions = dpiFunctions();
    if (window && functions.getDpiForWindow)
        if (const UINT dpi = functions.getDpiForWindow(window)) return static_cast<int>(dpi);
    return screenDpi();
}

int systemMetricForDpi(int metric, int dpi) {
    const DpiFunctions& functions = dpiFunctions();
    if (functions.getSystemMetricsForDpi)
        if (const int value = functions.getSystemMetricsForDpi(metric, static_cast<UINT>(dpi)))
            return value;
    // The system's figure is for the screen's DPI.
    return MulDiv(GetSystemMetrics(metric), dpi, screenDpi());
}

RECT frameForClient(const platform::Rect& client, DWORD style, DWORD exStyle, int dpi) {
    RECT frame{0, 0, client.width(), client.height()};
    const DpiFunctions& functions = dpiFunctions();
    if (!functions.adjustWindowRectExForDpi ||
        !functions.adjustWindowRectExForDpi(
            &frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
        frame = {0, 0, client.width(), client.height()};
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    return frame;
}

}  // namespace win32
