#include "platform/win32/form/app_icon.h"

#include <commctrl.h>

#include "platform/win32/form/resource_ids.h"
#include "platform/win32/system_functions.h"
#include "platform/win32/form/window_dpi.h"

namespace win32 {

int iconPixels(IconSize size, int dpi) {
    return systemMetricForDpi(size == IconSize::Large ? SM_CXICON : SM_CXSMICON, dpi);
}

namespace {

Icon loadAtPixels(HMODULE module, int pixels) {
    HANDLE icon = LoadImageW(module, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, pixels, pixels, 0);
    // Built without artwork: a private copy of the system's icon at that size, so it can be
    // destroyed alike.
    if (!icon) icon = CopyImage(LoadIconW(nullptr, IDI_APPLICATION), IMAGE_ICON, pixels, pixels, 0);
    return Icon(static_cast<HICON>(icon));
}

}  // namespace

Icon loadAppIcon(IconSize size, int dpi) {
    return loadAtPixels(GetModuleHandleW(nullptr), iconPixels(size, dpi));
}

Icon loadIconMetricSmall(HMODULE module) {
    const auto loadIconMetric = systemFunctions().loadIconMetric;
    HICON icon = nullptr;
    if (!loadIconMetric ||
        FAILED(loadIconMetric(module, MAKEINTRESOURCEW(IDI_APP), LIM_SMALL, &icon)))
        return Icon();
    return Icon(icon);
}

Icon loadNotificationIcon(HMODULE module) {
    if (Icon icon = loadIconMetricSmall(module)) return icon;
    return loadAtPixels(module, GetSystemMetrics(SM_CXSMICON));
}

}  // namespace win32
