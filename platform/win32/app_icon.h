#pragma once
#include "platform/win32/handles.h"

namespace win32 {

// The sizes Windows shows an application's icons at: the large one (Alt+Tab) and the small one
// (title bar, task bar, notification area).
enum class IconSize { Large, Small };

// In pixels at that DPI; GetSystemMetricsForDpi where the system has it.
int iconPixels(IconSize size, int dpi);

// The application's icon at that size and DPI, or a copy of the system's default icon.
Icon loadAppIcon(IconSize size, int dpi);

// The application's small icon at the size the notification area shows icons at (the system's
// small-icon size, LoadIconMetric's LIM_SMALL), or a copy of the system's default icon.
Icon loadNotificationIcon();

}  // namespace win32
