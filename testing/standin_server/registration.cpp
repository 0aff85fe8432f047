#include "testing/standin_server/registration.h"

#include <windows.h>
#include <objbase.h>

#include "platform/win32/handles.h"
#include "testing/standin_server/standin_clsid.h"

namespace win32 {
namespace {

const HKEY roots[] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE};

RegistryKey openKey(HKEY root, const std::wstring& path, bool create) {
    HKEY key = nullptr;
    const LONG status =
        create
            ? RegCreateKeyExW(
                  root, path.c_str(), 0, nullptr, 0, KEY_WRITE | KEY_READ, nullptr, &key, nullptr)
            : RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key);
    return RegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

bool setDefaultText(const RegistryKey& key, const std::wstring& value) {
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key.get(),
                          nullptr,
                          0,
                          REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          bytes) == ERROR_SUCCESS;
}

std::wstring defaultText(const RegistryKey& key) {
    wchar_t buffer[64] = {};
    DWORD bytes = sizeof buffer - sizeof(wchar_t);
    if (RegQueryValueExW(
            key.get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &bytes) !=
        ERROR_SUCCESS)
        return {};
    return buffer;
}

std::wstring classIdText() {
    wchar_t text[40];
    StringFromGUID2(standInClassId, text, 40);
    return text;
}

const std::wstring progIdKey = std::wstring(L"Software\\Classes\\") + standInProgId;

std::wstring classKey() { return L"Software\\Classes\\CLSID\\" + classIdText(); }

bool registerUnder(HKEY root, const std::wstring& exePath) {
    const RegistryKey progId = openKey(root, progIdKey, true);
    const RegistryKey progIdClass = openKey(root, progIdKey + L"\\CLSID", true);
    const RegistryKey cls = openKey(root, classKey(), true);
    const RegistryKey clsProgId = openKey(root, classKey() + L"\\ProgID", true);
    const RegistryKey server = openKey(root, classKey() + L"\\LocalServer32", true);
    if (!progId || !progIdClass || !cls || !clsProgId || !server) return false;
    return setDefaultText(progId, L"PowerPoint Stand-in") &&
           setDefaultText(progIdClass, classIdText()) &&
           setDefaultText(cls, L"PowerPoint Stand-in") &&
           setDefaultText(clsProgId, standInProgId) &&
           setDefaultText(server, L"\"" + exePath + L"\"");
}

bool progIdIsOurs(HKEY root) {
    const RegistryKey progIdClass = openKey(root, progIdKey + L"\\CLSID", false);
    return progIdClass && defaultText(progIdClass) == classIdText();
}

}  // namespace

bool registerStandIn(const std::wstring& exePath) {
    bool accepted = false;
    for (HKEY root : roots) accepted = registerUnder(root, exePath) || accepted;
    return accepted;
}

void unregisterStandIn() {
    for (HKEY root : roots) {
        if (progIdIsOurs(root)) RegDeleteTreeW(root, progIdKey.c_str());
        RegDeleteTreeW(root, classKey().c_str());
    }
}

}  // namespace win32
