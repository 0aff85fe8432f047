#include "platform/win32/form/window_dpi.h"

#include "platform/win32/form/screen_dpi.h"
#include "platform/win32/system_functions.h"

namespace win32 {

int windowDpi(HWND window) {
    const SystemFunctions& functions = systemFunctions();
    if (window && functions.getDpiForWindow)
        if (const UINT dpi = functions.getDpiForWindow(window)) return static_cast<int>(dpi);
    return screenDpi();
}

int systemMetricForDpi(int metric, int dpi) {
    const SystemFunctions& functions = systemFunctions();
    if (functions.getSystemMetricsForDpi)
        if (const int value = functions.getSystemMetricsForDpi(metric, static_cast<UINT>(dpi)))
            return value;
    // The system's figure is for the screen's DPI.
    return MulDiv(GetSystemMetrics(metric), dpi, screenDpi());
}

RECT frameForClient(const platform::Rect& client, DWORD style, DWORD exStyle, int dpi) {
    RECT frame{0, 0, client.width(), client.height()};
    const SystemFunctions& functions = systemFunctions();
    if (!functions.adjustWindowRectExForDpi ||
        !functions.adjustWindowRectExForDpi(
            &frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
        frame = {0, 0, client.width(), client.height()};
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    return frame;
}

}  // namespace win32
