#include "testing/probe/embedded_resources.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace probe {

std::string embeddedManifest(const std::string& exePath) {
    // Mapped for its resources only: no code of it runs.
    const win32::Module module(
        LoadLibraryExW(win32::widen(exePath).c_str(),
                       nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module) return {};
    HRSRC found = FindResourceW(module.get(), MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module.get(), found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return std::string(static_cast<const char*>(bytes), SizeofResource(module.get(), found));
}

std::string versionString(const std::string& exePath, const std::string& name) {
    const std::wstring path = win32::widen(exePath);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return {};
    std::vector<unsigned char> info(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, info.data())) return {};
    struct Translation {
        WORD language, codePage;
    };
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
        length < sizeof(Translation))
        return {};
    const auto* translation = static_cast<const Translation*>(value);
    wchar_t block[64];
    std::swprintf(
        block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    const std::wstring query = block + win32::widen(name);
    if (!VerQueryValueW(info.data(), query.c_str(), &value, &length) || length == 0) return {};
    // The length counts the closing null.
    std::wstring text(static_cast<const wchar_t*>(value), length);
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return win32::narrow(text);
}

}  // namespace probe
