#pragma once
#include <windows.h>

#include "platform/win32/handles.h"

// What the test world runs on, where Windows and Wine, or a user and an administrator, differ.
namespace testsupport {

// Under Wine, whose registry, COM and window system differ from Windows' in places.
inline bool underWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Elevated: an administrator's full token, for which COM reads only the machine's classes.
inline bool elevated() {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return false;
    const win32::KernelHandle token(raw);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size) &&
           elevation.TokenIsElevated != 0;
}

}  // namespace testsupport
