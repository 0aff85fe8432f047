#include "testing/standin_server/registration.h"

#include <windows.h>
#include <objbase.h>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/standin_server/standin_clsid.h"
#include "testing/probe/host.h"

namespace standin {
namespace {

using win32::RegistryKey;

std::wstring progIdKey(const std::wstring& progId) { return L"Software\\Classes\\" + progId; }

std::wstring classIdText() {
    wchar_t text[40];
    StringFromGUID2(standInClassId, text, 40);
    return text;
}

std::wstring classKey() { return L"Software\\Classes\\CLSID\\" + classIdText(); }

HKEY writableRoot() {
    return testsupport::underWine() || testsupport::elevated() ? HKEY_LOCAL_MACHINE
                                                               : HKEY_CURRENT_USER;
}

RegistryKey openKey(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    return RegistryKey(
        RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr);
}

RegistryKey createKey(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    const LONG status =
        RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        throw platform::Error("Cannot write the registry key " + win32::narrow(path) + " (error " +
                              std::to_string(status) + ")");
    return RegistryKey(key);
}

void setDefaultText(HKEY root, const std::wstring& path, const std::wstring& value) {
    const RegistryKey key = createKey(root, path);
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LONG status = RegSetValueExW(
        key.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
    if (status != ERROR_SUCCESS)
        throw platform::Error("Cannot write the registry key " + win32::narrow(path) + " (error " +
                              std::to_string(status) + ")");
}

// The class an identifier key names: its CLSID subkey's default value; empty when the key has
// none (an identifier may also name its class through CurVer, as PowerPoint's does).
std::wstring namedClass(HKEY root, const std::wstring& progId) {
    const RegistryKey key = openKey(root, progIdKey(progId) + L"\\CLSID");
    if (!key) return {};
    wchar_t buffer[64] = {};
    DWORD bytes = sizeof buffer - sizeof(wchar_t);
    if (RegQueryValueExW(
            key.get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &bytes) !=
        ERROR_SUCCESS)
        return {};
    return buffer;
}

// The identifier is someone else's when its key exists and does not name the stand-in.
bool takenByAnother(HKEY root, const std::wstring& progId) {
    if (!openKey(root, progIdKey(progId))) return false;
    return namedClass(root, progId) != classIdText();
}

}  // namespace

bool registeredToAnother(const std::wstring& progId) {
    return takenByAnother(HKEY_CURRENT_USER, progId) || takenByAnother(HKEY_LOCAL_MACHINE, progId);
}

void registerStandIn(const std::wstring& progId, const std::wstring& exePath) {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        if (takenByAnother(root, progId))
            throw platform::Error(
                "Another program is registered as " + win32::narrow(progId) + " (" +
                (root == HKEY_CURRENT_USER ? "for this user" : "for this machine") +
                "); the stand-in does not replace it. Run it where no PowerPoint "
                "is installed.");
    const HKEY root = writableRoot();
    setDefaultText(root, progIdKey(progId), L"PowerPoint Stand-in");
    setDefaultText(root, progIdKey(progId) + L"\\CLSID", classIdText());
    setDefaultText(root, classKey(), L"PowerPoint Stand-in");
    setDefaultText(root, classKey() + L"\\ProgID", progId);
    setDefaultText(root, classKey() + L"\\LocalServer32", L"\"" + exePath + L"\"");
}

void unregisterStandIn(const std::wstring& progId) {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        if (openKey(root, progIdKey(progId)) && namedClass(root, progId) == classIdText())
            RegDeleteTreeW(root, progIdKey(progId).c_str());
        RegDeleteTreeW(root, classKey().c_str());
    }
}

}  // namespace standin
