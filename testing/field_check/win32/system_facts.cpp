#include "testing/field_check/win32/system_facts.h"

#include <vector>

#include "platform/win32/text.h"

namespace fieldcheck {
namespace {

constexpr const wchar_t* CurrentVersionKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

std::wstring registryText(const wchar_t* name) {
    wchar_t text[64] = {};
    DWORD bytes = sizeof text;
    if (RegGetValueW(
            HKEY_LOCAL_MACHINE, CurrentVersionKey, name, RRF_RT_REG_SZ, nullptr, text, &bytes) !=
        ERROR_SUCCESS)
        return {};
    return text;
}

bool registryNumber(const wchar_t* name, DWORD& value) {
    DWORD bytes = sizeof value;
    return RegGetValueW(HKEY_LOCAL_MACHINE,
                        CurrentVersionKey,
                        name,
                        RRF_RT_REG_DWORD,
                        nullptr,
                        &value,
                        &bytes) == ERROR_SUCCESS;
}

std::string wineVersion() {
    using GetVersion = const char*(CDECL*)();
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto get = ntdll ? reinterpret_cast<GetVersion>(
                                 reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")))
                           : nullptr;
    return get ? get() : "";
}

}  // namespace

std::string windowsVersion() {
    using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto get = reinterpret_cast<RtlGetVersion>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    std::string text = "unknown";
    if (get && get(&version) == 0)
        text = std::to_string(version.dwMajorVersion) + "." +
               std::to_string(version.dwMinorVersion) + " build " +
               std::to_string(version.dwBuildNumber);
    const std::wstring build = registryText(L"CurrentBuild");
    DWORD revision = 0;
    if (!build.empty() && registryNumber(L"UBR", revision))
        text += " (CurrentBuild " + win32::narrow(build) + "." + std::to_string(revision) + ")";
    const std::wstring release = registryText(L"DisplayVersion");
    if (!release.empty()) text += ", " + win32::narrow(release);
    const std::string wine = wineVersion();
    if (!wine.empty()) text += ", under Wine " + wine;
    return text;
}

std::string scalingText(int dpi) {
    return std::to_string(dpi * 100 / 96) + " % (" + std::to_string(dpi) + " DPI)";
}

std::string fileVersionOf(const std::wstring& program) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    if (size == 0) return {};
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(program.c_str(), 0, size, data.data())) return {};
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info)
        return {};
    return std::to_string(HIWORD(info->dwFileVersionMS)) + "." +
           std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
           std::to_string(HIWORD(info->dwFileVersionLS)) + "." +
           std::to_string(LOWORD(info->dwFileVersionLS));
}

}  // namespace fieldcheck
