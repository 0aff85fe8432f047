#include "testing/field_check/win32/hidden_folders.h"

#include <string>

#include <windows.h>

#include "platform/win32/text.h"

namespace fieldcheck {
namespace {

std::wstring profileFolder() {
    std::wstring path(32767, L'\0');
    path.resize(GetEnvironmentVariableW(L"USERPROFILE", path.data(), 32767));
    return path;
}

std::wstring shortForm(const std::wstring& path) {
    std::wstring short8dot3(32767, L'\0');
    short8dot3.resize(GetShortPathNameW(path.c_str(), short8dot3.data(), 32767));
    return short8dot3;
}

void hide(std::vector<HiddenFolder>& hidden, const std::wstring& path, const std::string& shownAs) {
    if (path.empty()) return;
    hidden.push_back({win32::narrow(path), shownAs});
    const std::wstring other = shortForm(path);
    if (!other.empty() && other != path) hidden.push_back({win32::narrow(other), shownAs});
}

}  // namespace

std::vector<HiddenFolder> hiddenFolders(const std::filesystem::path& checkFolder) {
    std::vector<HiddenFolder> hidden;
    hide(hidden, checkFolder.wstring(), "<check folder>");
    hide(hidden, profileFolder(), "%USERPROFILE%");
    return hidden;
}

}  // namespace fieldcheck
