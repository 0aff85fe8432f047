#include "testing/win32/scratch.h"

#include <windows.h>

#include <string>

#include "testing/win32/host.h"

namespace probe {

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

}  // namespace probe
