#include "testing/standin_server/registration.h"

#include <windows.h>
#include <objbase.h>

#include "testing/standin_server/standin_clsid.h"

namespace win32 {
namespace {

const HKEY roots[] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE};

class RegistryKey {
public:
    RegistryKey(HKEY root, const std::wstring& path, bool create) {
        const LONG status = create ? RegCreateKeyExW(root,
                                                     path.c_str(),
                                                     0,
                                                     nullptr,
                                                     0,
                                                     KEY_WRITE | KEY_READ,
                                                     nullptr,
                                                     &key_,
                                                     nullptr)
                                   : RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key_);
        if (status != ERROR_SUCCESS) key_ = nullptr;
    }
    ~RegistryKey() {
        if (key_) RegCloseKey(key_);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    explicit operator bool() const { return key_ != nullptr; }

    bool setText(const wchar_t* name, const std::wstring& value) {
        const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        return RegSetValueExW(
                   key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) ==
               ERROR_SUCCESS;
    }

    std::wstring text() {
        wchar_t buffer[64] = {};
        DWORD bytes = sizeof buffer - sizeof(wchar_t);
        if (RegQueryValueExW(
                key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &bytes) !=
            ERROR_SUCCESS)
            return {};
        return buffer;
    }

private:
    HKEY key_ = nullptr;
};

std::wstring classIdText() {
    wchar_t text[40];
    StringFromGUID2(standInClassId, text, 40);
    return text;
}

const std::wstring progIdKey = std::wstring(L"Software\\Classes\\") + standInProgId;

std::wstring classKey() { return L"Software\\Classes\\CLSID\\" + classIdText(); }

bool registerUnder(HKEY root, const std::wstring& exePath) {
    RegistryKey progId(root, progIdKey, true);
    RegistryKey progIdClass(root, progIdKey + L"\\CLSID", true);
    RegistryKey cls(root, classKey(), true);
    RegistryKey clsProgId(root, classKey() + L"\\ProgID", true);
    RegistryKey server(root, classKey() + L"\\LocalServer32", true);
    if (!progId || !progIdClass || !cls || !clsProgId || !server) return false;
    return progId.setText(nullptr, L"PowerPoint Stand-in") &&
           progIdClass.setText(nullptr, classIdText()) &&
           cls.setText(nullptr, L"PowerPoint Stand-in") &&
           clsProgId.setText(nullptr, standInProgId) &&
           server.setText(nullptr, L"\"" + exePath + L"\"");
}

bool progIdIsOurs(HKEY root) {
    RegistryKey progIdClass(root, progIdKey + L"\\CLSID", false);
    return progIdClass && progIdClass.text() == classIdText();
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
