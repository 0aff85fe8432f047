#pragma once
#include <windows.h>

#include "platform/geometry.h"

namespace win32 {

// The DPI the window is shown at: GetDpiForWindow where the system has it, else the screen's.
int windowDpi(HWND window);

// A system metric (SM_CXICON...) at that DPI: GetSystemMetricsForDpi where the system has it,
// else the screen's figure scaled.
int systemMetricForDpi(int metric, int dpi);

// The window rectangle around a client area of this size, for the style, at that DPI
// (AdjustWindowRectExForDpi where the system has it).
RECT frameForClient(const platform::Rect& client, DWORD style, DWORD exStyle, int dpi);

}  // namespace win32
