#pragma once
#include <windows.h>

namespace win32 {

// The system functions of Windows versions newer than the oldest the program starts on, looked
// up once at run time; each is null where the system has none, and its caller falls back.
struct SystemFunctions {
    // user32, Windows 10 1607.
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
    int(WINAPI* getSystemMetricsForDpi)(int, UINT) = nullptr;
    // dwmapi, Windows Vista (the DLL itself may be missing, as on Windows Server Core).
    HRESULT(WINAPI* dwmSetWindowAttribute)(HWND, DWORD, LPCVOID, DWORD) = nullptr;
    // comctl32 6, Windows Vista; the process has version 6 only with its manifest.
    HRESULT(WINAPI* loadIconMetric)(HINSTANCE, PCWSTR, int, HICON*) = nullptr;
};

const SystemFunctions& systemFunctions();

}  // namespace win32
