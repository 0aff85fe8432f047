#include "platform/win32/services/win32_shell.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace win32 {
namespace {

// A folder's path without the separators at its end; a drive's root keeps its own.
std::wstring withoutTrailingSeparators(std::wstring folder) {
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    return folder;
}

}  // namespace

std::string Win32Shell::documentsFolder() {
    wchar_t* raw = nullptr;
    const HRESULT hr = SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &raw);
    const CoTaskMem<wchar_t> path(raw);  // freed even when the call failed
    if (FAILED(hr) || !path) return {};
    return narrow(withoutTrailingSeparators(path.get()));
}

bool Win32Shell::createDirectories(const std::string& path) {
    const std::wstring wide = widen(path);
    // SHCreateDirectoryExW wants a full path.
    const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0) return false;
    std::wstring full(length, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), length, full.data(), nullptr));
    const int result =
        SHCreateDirectoryExW(nullptr, withoutTrailingSeparators(full).c_str(), nullptr);
    return result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS || result == ERROR_FILE_EXISTS;
}

}  // namespace win32
