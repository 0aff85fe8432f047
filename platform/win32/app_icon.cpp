#include "platform/win32/app_icon.h"

#include "platform/win32/resource_ids.h"
#include "platform/win32/screen_dpi.h"

namespace win32 {

namespace {

// Windows 10 1607 and later; looked up at run time so the program still starts without it.
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

GetSystemMetricsForDpiFunction systemMetricsForDpi() {
    static const auto function =
        reinterpret_cast<GetSystemMetricsForDpiFunction>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    return function;
}

}  // namespace

int iconPixels(IconSize size, int dpi) {
    const int metric = size == IconSize::Large ? SM_CXICON : SM_CXSMICON;
    if (const auto forDpi = systemMetricsForDpi())
        if (const int pixels = forDpi(metric, static_cast<UINT>(dpi))) return pixels;
    // The system's figure is for the screen's DPI.
    return MulDiv(GetSystemMetrics(metric), dpi, screenDpi());
}

Icon loadAppIcon(IconSize size, int dpi) {
    const int pixels = iconPixels(size, dpi);
    HANDLE icon = LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, pixels, pixels, 0);
    // Built without artwork: a private copy of the system's icon at that size, so it can be
    // destroyed alike.
    if (!icon) icon = CopyImage(LoadIconW(nullptr, IDI_APPLICATION), IMAGE_ICON, pixels, pixels, 0);
    return Icon(static_cast<HICON>(icon));
}

}  // namespace win32
