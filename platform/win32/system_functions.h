#pragma once
#include <windows.h>
#include <commctrl.h>
#include <dwmapi.h>

namespace win32 {

// The system functions of Windows versions newer than the oldest the program starts on, looked
// up once at run time; each is null where the system has none, and its caller falls back. Each
// has the type the SDK declares, so the compiler checks every call.
struct SystemFunctions {
    // user32, Windows 10 1607.
    decltype(&GetDpiForWindow) getDpiForWindow = nullptr;
    decltype(&AdjustWindowRectExForDpi) adjustWindowRectExForDpi = nullptr;
    decltype(&GetSystemMetricsForDpi) getSystemMetricsForDpi = nullptr;
    // dwmapi, Windows Vista (the DLL itself may be missing, as on Windows Server Core).
    decltype(&DwmSetWindowAttribute) dwmSetWindowAttribute = nullptr;
    // comctl32 6, Windows Vista; the process has version 6 only with its manifest.
    decltype(&LoadIconMetric) loadIconMetric = nullptr;
};

const SystemFunctions& systemFunctions();

}  // namespace win32
