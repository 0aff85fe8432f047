#include "testing/probe/scratch.h"

#include <windows.h>

#include <cwctype>
#include <string>

#include "platform/errors.h"
#include "testing/probe/host.h"

namespace probe {
namespace {

// A path as Windows compares it: absolute, without "." and "..", one kind of separator, one
// case. A link on the way is not followed; the test world makes none.
std::wstring comparable(const std::filesystem::path& path) {
    std::wstring text = std::filesystem::absolute(path).lexically_normal().wstring();
    for (wchar_t& c : text) c = c == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(c));
    while (text.size() > 3 && text.back() == L'\\') text.pop_back();
    return text;
}

}  // namespace

// Beside the test program, in the build tree. Under Wine, in the prefix's own temporary folder:
// a build tree may have several environments at once, and each keeps to its own prefix.
std::filesystem::path scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path scratch;
        if (testsupport::underWine()) {
            scratch = std::filesystem::temp_directory_path() / "vantrel-tests";
        } else {
            std::wstring exe(32768, L'\0');
            exe.resize(GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size())));
            scratch = std::filesystem::path(exe).parent_path() / "scratch";
        }
        std::filesystem::create_directories(scratch);
        return scratch;
    }();
    return folder;
}

bool insideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (path.empty() || folder.empty()) return false;
    const std::wstring inner = comparable(path), outer = comparable(folder);
    return inner.size() > outer.size() + 1 && inner.compare(0, outer.size(), outer) == 0 &&
           inner[outer.size()] == L'\\';
}

bool insideScratch(const std::filesystem::path& path) {
    return insideFolder(path, scratchFolder());
}

void requireInsideScratch(const std::filesystem::path& path) {
    if (!insideScratch(path))
        throw platform::Error("A test may change files only inside " + scratchFolder().u8string() +
                              ", not " + path.u8string());
}

void removeInsideScratch(const std::filesystem::path& path) {
    requireInsideScratch(path);
    std::filesystem::remove_all(path);
}

}  // namespace probe
