#include "testing/field_check/win32/powerpoint_location.h"

#include <cwctype>

#include <windows.h>
#include <objbase.h>

namespace fieldcheck {
namespace {

constexpr const wchar_t* AppPaths =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\POWERPNT.EXE";

// The default value of the key as text (an expandable one expanded); empty when it has none.
std::wstring defaultText(HKEY root, const std::wstring& path, REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS)
        return {};
    std::wstring text(MAX_PATH * 4, L'\0');
    DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    const LSTATUS status =
        RegGetValueW(key, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, text.data(), &bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return {};
    text.resize(bytes / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
}

bool isFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring powerPointServerKey() {
    CLSID classId;
    if (FAILED(CLSIDFromProgID(L"PowerPoint.Application", &classId))) return {};
    wchar_t text[40];
    StringFromGUID2(classId, text, 40);
    return std::wstring(L"CLSID\\") + text + L"\\LocalServer32";
}

}  // namespace

std::wstring programOfCommand(const std::wstring& command) {
    std::size_t start = 0;
    while (start < command.size() && std::iswspace(command[start])) ++start;
    if (start < command.size() && command[start] == L'"') {
        const std::size_t close = command.find(L'"', start + 1);
        return command.substr(start + 1, close == std::wstring::npos ? close : close - start - 1);
    }
    std::wstring lower = command;
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    const std::size_t exe = lower.find(L".exe", start);
    if (exe != std::wstring::npos) return command.substr(start, exe + 4 - start);
    const std::size_t space = command.find(L' ', start);
    return command.substr(start, space == std::wstring::npos ? space : space - start);
}

std::optional<PowerPointProgram> locatePowerPoint() {
    const struct {
        HKEY root;
        const char* name;
    } roots[] = {{HKEY_CURRENT_USER, "the user's"}, {HKEY_LOCAL_MACHINE, "the machine's"}};
    const struct {
        REGSAM view;
        const char* name;
    } views[] = {{KEY_WOW64_64KEY, ""}, {KEY_WOW64_32KEY, " (32-bit view)"}};
    for (const auto& root : roots)
        for (const auto& view : views) {
            const std::wstring path = programOfCommand(defaultText(root.root, AppPaths, view.view));
            if (!path.empty() && isFile(path))
                return PowerPointProgram{
                    path,
                    std::string("the App Paths entry of POWERPNT.EXE, ") + root.name + view.name};
        }
    const std::wstring server = powerPointServerKey();
    for (const auto& view : views) {
        if (server.empty()) break;
        const std::wstring path =
            programOfCommand(defaultText(HKEY_CLASSES_ROOT, server, view.view));
        if (!path.empty() && isFile(path))
            return PowerPointProgram{
                path,
                std::string("the local server of PowerPoint.Application's class") + view.name};
    }
    return std::nullopt;
}

}  // namespace fieldcheck
