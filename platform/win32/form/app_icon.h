#pragma once
#include <windows.h>

#include "platform/win32/handles.h"

namespace win32 {

// The sizes Windows shows an application's icons at: the large one (Alt+Tab) and the small one
// (title bar, task bar, notification area).
enum class IconSize { Large, Small };

// In pixels at that DPI; GetSystemMetricsForDpi where the system has it.
int iconPixels(IconSize size, int dpi);

// The application's icon at that size and DPI, or a copy of the system's default icon.
Icon loadAppIcon(IconSize size, int dpi);

// The module's application icon as LoadIconMetric gives it at the system's small-icon size
// (LIM_SMALL): scaled down from the best image the icon has, as the shell wants it. Null where
// the system has no LoadIconMetric (common controls before version 6) or the module no icon.
Icon loadIconMetricSmall(HMODULE module);

// The notification area's icon: the module's as loadIconMetricSmall gives it, else loaded at
// the system's small-icon size, else a copy of the system's default icon at that size.
Icon loadNotificationIcon(HMODULE module = GetModuleHandleW(nullptr));

}  // namespace win32
